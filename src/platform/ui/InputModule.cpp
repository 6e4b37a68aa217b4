/*
 * Gives input modules their shared steps: reusable event data, the choice of a move direction, the
 * pick of a raycast hit, and hover tracking. Hover state lives in the pointer's own data, as the
 * innermost entered object and a list of hovered objects kept outermost first, and the exit and
 * enter events follow from comparing the old object's ancestors with the new one's.
 */
#include "platform/ui/InputModule.h"

#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace Platform {

EventSystem* InputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

// Needs an event system on this object. The next call resets the same object, so don't keep the
// reference for a later event.
BaseEventData& InputModule::GetBaseEventData() {
    if (!_baseEventData) _baseEventData = std::make_unique<BaseEventData>(*GetEventSystem());
    _baseEventData->Reset();
    return *_baseEventData;
}

AxisEventData& InputModule::GetAxisEventData(float x, float y, float deadZone) {
    if (!_axisEventData) _axisEventData = std::make_unique<AxisEventData>(*GetEventSystem());
    _axisEventData->Reset();
    _axisEventData->moveVector = {x, y};
    _axisEventData->moveDirection = DetermineMoveDirection(x, y, deadZone);
    return *_axisEventData;
}

MoveDirection InputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Squared lengths are compared, which avoids a root: (0.5, 0.5) has 0.5 against 0.36 for a
    // dead zone of 0.6, so it counts as a move.
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    // Strictly greater, so a tie goes to the vertical: (0.5, 0.5) is Up.
    if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

RaycastResult InputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    const auto found =
        std::find_if(results.begin(), results.end(), [](const auto& result) { return result.IsValid(); });
    return found == results.end() ? RaycastResult{} : *found;
}

namespace {

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (; object; object = object->Parent())
        if (object == ancestor) return true;
    return false;
}

} // namespace

void InputModule::HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* entered) {
    if (!entered || !pointer.pointerEnter) {
        // Everything hovered leaves, from the innermost out; a handler may destroy what comes after it.
        const auto hovered = std::exchange(pointer.hovered, {});
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            EventDispatch::Execute(it->Get(), pointer, &IPointerExitHandler::OnPointerExit);
        pointer.pointerEnter = nullptr;
        if (!entered) return;
    }
    if (pointer.pointerEnter.Get() == entered) return;

    // The innermost object that holds both the old and the new one. Moving from panel/a/x to
    // panel/b, it is panel: x and a exit, then b enters. It stays null when nothing was entered
    // before, and then the whole chain up to the root enters.
    GameObject* common = nullptr;
    for (GameObject* object = pointer.pointerEnter.Get(); object && !common; object = object->Parent())
        if (IsAncestorOrSelf(object, entered)) common = object;

    for (GameObject* object = pointer.pointerEnter.Get(); object && object != common; object = object->Parent()) {
        EventDispatch::Execute(object, pointer, &IPointerExitHandler::OnPointerExit);
        std::erase_if(pointer.hovered, [object](const Ref<GameObject>& item) { return !item || item.Get() == object; });
    }
    // Set after the exits and before the enters, so exit handlers still see the old object here
    // and enter handlers the new one.
    pointer.pointerEnter = RefTo(entered);
    std::vector<GameObject*> entering;
    for (GameObject* object = entered; object && object != common; object = object->Parent())
        entering.push_back(object);
    // Outer objects hear of the pointer first, as it crosses their edge before the inner ones'.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        // Added outermost first; the exit of everything above walks this list backwards and relies
        // on that order.
        pointer.hovered.push_back(RefTo(*it));
        EventDispatch::Execute(*it, pointer, &IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace Platform
