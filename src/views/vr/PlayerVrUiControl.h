#pragma once

#include "core/models/UiModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/base/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "viewing/display/CameraFollow.h"
#include "views/vr/PlayerUI.h"

#include <memory>

namespace UI::MainRoomUI {

// Shows and hides the floating player interface of VR mode (UiModel::VrUiVisible) on ShowHideVrUi and a click on
// the sky, brings it in front of the gaze each time it shows, and shows it when playback finishes or fails. The
// pill marks that gaze selection is on. Every enable applies the kept state again. Main thread.
class PlayerVrUiControl : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<PlayerVrUiControl, ControlBehaviour>& m) {
        m.Field("_uiModel", &PlayerVrUiControl::_uiModel);
    }

    // Set in the scene.
    Platform::Ref<PlayerUI> playerUI;
    Platform::Ref<Platform::GameObject> pill;
    Platform::Ref<CameraFollow> cameraFollow;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Toggle();
    void ForceVisible();
    void ForceVisibleAfterError();
    void ApplyVisibility();
    void UpdatePillVisibility();
    void SubscribeToGazePointer();
    Platform::Task<> SubscribeToGazePointerDeferred();

    std::shared_ptr<Vesk::Models::UiModel> _uiModel;
    int _gazeSubscription = 0;
};

} // namespace UI::MainRoomUI
