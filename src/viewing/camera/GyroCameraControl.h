#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/base/Math.h"

#include <memory>

namespace Vesk::ScreenControl {

// While gyro mode is on, turns its own object to look where the back of the phone points, kept upright: the
// phone's roll is not followed. Disabled, it hands the view back to the rig above it by levelling its object
// again, so that the camera looks along the rig. It only reads the attitude sensor; the gyro-mode command
// switches it. Main thread.
class GyroCameraControl : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<GyroCameraControl, ControlBehaviour>& m) {
        m.Field("userViewModel", &GyroCameraControl::userViewModel);
    }

    // The direction out of the phone's back in scene space: the horizon when the phone is held upright, straight
    // down when it lies flat screen up.
    Platform::Vec3 ComputeGyroForward() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<Models::UserViewModel> userViewModel;
    // The attitude's reference is a phone lying flat; the scene's is a camera looking at the horizon.
    const Platform::Quat gyroReferenceRotation = Platform::FromEuler({-90, 0, 0});
};

} // namespace Vesk::ScreenControl
