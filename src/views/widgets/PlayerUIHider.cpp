/*
 * Keeps at most one delayed pointer event pending: each enter or exit stops the running wait
 * before starting its own. The scaling component reacts at once and needs no routine.
 */
#include "views/widgets/PlayerUIHider.h"

#include "platform/scene/Transform.h"
#include "platform/scene/Wait.h"

void PlayerUIHider::OnEnable() { onEnableEvent.Invoke(); }

void PlayerUIHider::OnDisable() {
    StopAllRoutines();
    onDisableEvent.Invoke();
}

void PlayerUIHider::OnPointerEnter(Platform::PointerEventData&) {
    StopAllRoutines();
    StartRoutine(Wait(waitEnterTime, onEnterEvent));
}

void PlayerUIHider::OnPointerExit(Platform::PointerEventData&) {
    StopAllRoutines();
    StartRoutine(Wait(waitExitTime, onExitEvent));
}

// The event is held by reference across the wait, so it must outlive it; both callers pass members
// of this component.
Platform::Task<> PlayerUIHider::Wait(float seconds, Platform::Event<>& then) {
    co_await Platform::Seconds(seconds);
    then.Invoke();
}

void PlayerUIScale::OnPointerEnter(Platform::PointerEventData&) {
    // Set rather than multiplied, so repeated enters do not add up.
    GetTransform().SetLocalScale(Platform::Vec3(HoverScale));
}

void PlayerUIScale::OnPointerExit(Platform::PointerEventData&) { GetTransform().SetLocalScale(Platform::Vec3(1)); }
