#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/camera/DisplayHandle.h"
#include "viewing/camera/DisplayManualControl.h"
#include "viewing/camera/GyroCameraControl.h"
#include "viewing/modes/IVrModeManager.h"

#include <memory>

// Brings the medium's front back in front of the user on RecenterPlayerSignal, in the way of the viewing mode:
// in VR the rig takes the head's heading (and its pitch, far from the horizon), with the gyroscope the display
// turns to where the phone points, and with the finger the view returns to its start. Keeps no state. Main
// thread.
class RecenterService : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<RecenterService, ControlBehaviour>& m) {
        m.Field("userViewModel", &RecenterService::userViewModel);
    }

    // Set in the scene.
    Platform::Ref<Vesk::ScreenControl::DisplayManualControl> displayManualControl;
    Platform::Ref<DisplayHandle> displayHandle;
    Platform::Ref<Vesk::ScreenControl::CameraHandle> cameraHandle;
    Platform::Ref<Vesk::ScreenControl::GyroCameraControl> gyroCameraControl;
    // The viewing camera, which head tracking turns in VR.
    Platform::Ref<Platform::Camera> mainCamera;
    // The VR viewing, once there is one; held weakly.
    std::weak_ptr<IVrModeManager> vrModeManager;

protected:
    void OnCreated() override;

private:
    void Execute();
    void RecenterVR();
    void RecenterGyro();
    void RecenterManual();
    Platform::Vec3 CameraForward() const;

    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
};
