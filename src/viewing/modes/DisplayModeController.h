#pragma once

#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/camera/DisplayHandle.h"
#include "viewing/camera/DisplayManualControl.h"
#include "viewing/camera/GyroCameraControl.h"
#include "viewing/modes/IVrModeManager.h"

#include <memory>

// Decides which of the viewing controls is live, and owns the display format. It writes each new medium's
// stereo packing and display type into DisplayModel and resets the view; it starts the switch to VR mode on
// EnterVrMode and relays the VR switch's exit and recenter requests as signals; and each frame it lets the drag
// turn the display and tilt the camera, and the gyroscope turn the camera, as the display type and viewing mode
// allow.
//
// It subscribes to PlayerModel::MediaChanged when it is created and never leaves, so that, created before every
// other listener of that signal, it holds the first slot for good: the theater mediator, which subscribes when it
// starts, then finds the new medium's packing and type in DisplayModel. Main thread.
class DisplayModeController : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<DisplayModeController, ControlBehaviour>& m) {
        m.Field("userViewModel", &DisplayModeController::userViewModel);
        m.Field("displayModel", &DisplayModeController::displayModel);
        m.Field("playerModel", &DisplayModeController::playerModel);
    }

    // Set in the scene.
    Platform::Ref<Vesk::ScreenControl::DisplayManualControl> displayManualControl;
    Platform::Ref<Vesk::ScreenControl::GyroCameraControl> gyroCameraControl;
    // The rig's two handles, so that turning the gyroscope off keeps in front what the user looked at.
    Platform::Ref<Vesk::ScreenControl::CameraHandle> cameraHandle;
    Platform::Ref<DisplayHandle> displayHandle;

    // The VR viewing, once there is one; held weakly. Without one the app stays in phone mode.
    void SetVrModeManager(const std::shared_ptr<IVrModeManager>& manager);

protected:
    void OnCreated() override;
    void Update() override;

private:
    void EnterVrMode();
    void HandleMediaChanged();
    void HandleDisplayTypeChanged();
    void ApplyMediaFormat();
    bool IsFlatLike() const;
    bool IsVrModeManagerInVrMode() const;
    void KeepViewWithoutGyroscope();

    std::weak_ptr<IVrModeManager> vrModeManager;
    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
    std::shared_ptr<Vesk::Models::DisplayModel> displayModel;
    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
    // Keeps the VR switch's events from calling a released controller.
    std::shared_ptr<const void> _eventLifetime = std::make_shared<char>();
};
