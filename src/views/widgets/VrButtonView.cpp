#include "views/widgets/VrButtonView.h"

namespace UI {

void VrButtonView::Awake() {
    TouchButton::Awake();
    hoverCanvasGroup = FindCanvasGroup(hoverObject);
    if (Platform::CanvasGroup* group = hoverCanvasGroup.Get()) group->SetAlpha(0);
    SetHover(false);
}

void VrButtonView::OnPointerDown(Platform::PointerEventData&) {}

void VrButtonView::OnPointerUp(Platform::PointerEventData&) {}

void VrButtonView::OnPointerEnter(Platform::PointerEventData&) { SetHover(true); }

void VrButtonView::OnPointerExit(Platform::PointerEventData&) { SetHover(false); }

void VrButtonView::SetHover(bool value) {
    // Unlike the touch highlight, the hover fades both ways: the gaze comes and goes softly.
    if (hoverCanvasGroup)
        StartFade(hoverCanvasGroup, value ? HoverAlpha : 0);
    else
        SetActiveIfSet(hoverObject, value);
    SetActiveIfSet(tooltipObject, value);
}

} // namespace UI
