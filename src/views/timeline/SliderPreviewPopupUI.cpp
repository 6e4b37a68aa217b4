/*
 * Turns hover events into Show and Hide on the preview window, and while in focus feeds it the
 * hovered place and value after the base slider's own frame update.
 */
#include "views/timeline/SliderPreviewPopupUI.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void SliderPreviewPopupUI::OnEnable() {
    if (VideoFramePreviewUIWindow* window = previewImage.Get()) window->Hide();
}

void SliderPreviewPopupUI::OnPointerEnter(Platform::PointerEventData&) {
    isInFocus = true;
    if (VideoFramePreviewUIWindow* window = previewImage.Get()) window->Show();
}

void SliderPreviewPopupUI::OnPointerExit(Platform::PointerEventData&) {
    isInFocus = false;
    if (VideoFramePreviewUIWindow* window = previewImage.Get()) window->Hide();
}

void SliderPreviewPopupUI::LateUpdate() {
    GazableSlider::LateUpdate();
    VideoFramePreviewUIWindow* window = previewImage.Get();
    // Focus decides here, not the window's visibility: a window whose Show found no picture is
    // still moved and given the value.
    if (!isInFocus || !window) return;
    if (auto* placed = window->Object().GetComponent<Platform::RectTransform>())
        placed->SetAnchoredPosition({localPosition.x, WindowHeight});
    window->SetValue(hoverValue);
}
