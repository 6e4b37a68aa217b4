/*
 * Writes the pointer's state as text, one labelled line for each value.
 */
#include "viewing/vr/RayPointerEventData.h"

#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace {

// A null object gives an empty name, so a pointer that holds nothing can be printed.
std::string NameOf(const Platform::GameObject* object) { return object ? object->Name() : std::string(); }

// Two decimals each: (1, 2.5, 0) becomes (1.00, 2.50, 0.00).
std::string Text(Platform::Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

} // namespace

std::string RayPointerEventData::ToString() const {
    // Arguments fill the placeholders by position; swapping two of the same type would still
    // compile but mislabel the values.
    return fmt::format("<b>Position</b>: ({:.1f}, {:.1f})\n"
                       "<b>delta</b>: ({:.1f}, {:.1f})\n"
                       "<b>eligibleForClick</b>: {}\n"
                       "<b>pointerEnter</b>: {}\n"
                       "<b>pointerPress</b>: {}\n"
                       "<b>lastPointerPress</b>: {}\n"
                       "<b>pointerDrag</b>: {}\n"
                       "<b>worldSpaceRay</b>: Origin: {}, Dir: {}\n"
                       "<b>Use Drag Threshold</b>: {}",
                       position.x, position.y, delta.x, delta.y, eligibleForClick, NameOf(pointerEnter.Get()),
                       NameOf(PointerPress()), NameOf(LastPointerPress()), NameOf(pointerDrag.Get()),
                       Text(worldSpaceRay.origin), Text(worldSpaceRay.direction), useDragThreshold);
}
