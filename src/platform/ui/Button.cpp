/*
 * Funnels primary-button clicks and submits into one guarded press; a submit is marked used even
 * when the press does nothing.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace Platform {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != MouseButton::Primary) return;
    Press();
}

void Button::OnSubmit(BaseEventData& data) {
    Press();
    data.Use();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace Platform
