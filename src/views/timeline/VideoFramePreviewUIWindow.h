#pragma once

#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/timeline/PreviewSpritesLoader.h"

#include <memory>

// The preview window over the VR seek bar: the sheet's frame and the time at the hovered place, shaped to the
// video and, for a stereo medium, to one eye's half of the frame. It keeps its own sheet of the player's
// medium, and stays hidden while that sheet has no picture. Main thread.
class VideoFramePreviewUIWindow : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<VideoFramePreviewUIWindow, ControlBehaviour>& m) {
        m.Field("playerModel", &VideoFramePreviewUIWindow::playerModel);
        m.Field("displayModel", &VideoFramePreviewUIWindow::displayModel);
    }

    // Set in the scene; all required.
    Platform::Ref<PreviewSpritesLoader> spritesLoader;
    Platform::Ref<Platform::Image> imagePreview1;
    Platform::Ref<Platform::Text> timeText;
    Platform::Ref<Platform::GameObject> timePanelObject;
    // Shapes the visible frame (one eye), and the picture inside it.
    Platform::Ref<Platform::AspectRatioFitter> parentFitter;
    Platform::Ref<Platform::AspectRatioFitter> imageFitter;
    Platform::Ref<Platform::GameObject> loader;

    void Show();
    void Hide();
    // `value` is the hovered place, 0 to 1 of the medium (it may lie outside).
    void SetValue(float value);
    bool IsVisible() const { return _visible; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetUpSheet();
    void FitShape();

    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
    std::shared_ptr<Vesk::Models::DisplayModel> displayModel;
    float _aspectRatio = 1;
    bool _visible = false;
};
