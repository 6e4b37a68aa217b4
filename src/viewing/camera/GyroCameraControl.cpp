/*
 * Converts the attitude sensor's reading into a scene direction and, in gyro mode, sets the
 * object's world rotation from it each frame. With no input the attitude counts as identity, which
 * gives a view straight down.
 */
#include "viewing/camera/GyroCameraControl.h"

#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

namespace Vesk::ScreenControl {

Platform::Vec3 GyroCameraControl::ComputeGyroForward() const {
    const Platform::Input* input = Platform::Input::Current();
    const Platform::Quat attitude = input ? input->AttitudeSensor().Attitude() : Platform::Identity();
    // The sensor's frame is right-handed and the scene's left-handed: mirroring z turns the rotation's sense.
    const Platform::Quat converted(-attitude.w, attitude.x, attitude.y, -attitude.z);
    // Removes the flat-phone reference: an identity attitude leaves a 90 degree turn about x,
    // which takes forward (0, 0, 1) to (0, -1, 0).
    const Platform::Quat q = glm::inverse(gyroReferenceRotation) * converted;
    return q * Platform::Forward;
}

void GyroCameraControl::Update() {
    if (!userViewModel->IsGyroModeEnabled) return;
    GetTransform().SetRotation(Platform::LookRotation(ComputeGyroForward(), Platform::Up));
}

void GyroCameraControl::OnDisable() { GetTransform().SetLocalRotation(Platform::Identity()); }

} // namespace Vesk::ScreenControl
