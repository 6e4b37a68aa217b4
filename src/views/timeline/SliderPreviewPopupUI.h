#pragma once

#include "platform/scene/Ref.h"
#include "views/timeline/GazableSlider.h"
#include "views/timeline/VideoFramePreviewUIWindow.h"

// Pops the preview window up over a VR seek bar while the gaze or the mouse hovers over it, and moves it along
// with the hovered place. Main thread.
class SliderPreviewPopupUI : public GazableSlider {
public:
    // Units above the bar's origin at which the window stands.
    static constexpr float WindowHeight = 25;

    // Set in the scene.
    Platform::Ref<VideoFramePreviewUIWindow> previewImage;

    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};
