/*
 * Implements the handle and press bookkeeping of the pointer event data, plus its debug text.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/ui/EventSystem.h"

#include <fmt/format.h>

namespace Platform {

Ref<GameObject> RefTo(GameObject* object) {
    if (!object) return {};
    // shared_from_this requires that a shared_ptr already owns the object.
    return Ref<GameObject>(object->shared_from_this());
}

GameObject* BaseEventData::SelectedObject() const { return _eventSystem->SelectedObject(); }

void PointerEventData::SetPointerPress(GameObject* object) {
    // Setting the same object again must not overwrite the last press. Setting null on release
    // moves the pressed object there, where the next press can compare against it.
    if (object == _pointerPress.Get()) return;
    _lastPointerPress = _pointerPress;
    _pointerPress = RefTo(object);
}

std::string PointerEventData::ToString() const {
    const auto name = [](const GameObject* object) { return object ? object->Name() : std::string(); };
    return fmt::format("position: ({}, {})\ndelta: ({}, {})\neligible for click: {}\nentered: {}\npressed: {}\n"
                       "last pressed: {}\ndragged: {}\ndrag threshold: {}",
                       position.x, position.y, delta.x, delta.y, eligibleForClick, name(pointerEnter.Get()),
                       name(PointerPress()), name(LastPointerPress()), name(pointerDrag.Get()), useDragThreshold);
}

} // namespace Platform
