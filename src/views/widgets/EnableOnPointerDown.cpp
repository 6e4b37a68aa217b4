/*
 * Drives the target from pointer down and up through Show.
 */
#include "views/widgets/EnableOnPointerDown.h"

void EnableOnPointerDown::OnEnable() { Show(false); }

// A release may not arrive once disabled, so the target is hidden here.
void EnableOnPointerDown::OnDisable() { Show(false); }

void EnableOnPointerDown::OnPointerDown(Platform::PointerEventData&) { Show(true); }

void EnableOnPointerDown::OnPointerUp(Platform::PointerEventData&) { Show(false); }

void EnableOnPointerDown::OnPointerExit(Platform::PointerEventData&) {}

void EnableOnPointerDown::Show(bool shown) {
    if (Platform::GameObject* target = targetObject.Get()) target->SetActive(shown);
}
