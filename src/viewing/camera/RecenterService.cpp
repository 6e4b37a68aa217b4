/*
 * Answers the recenter signal by first stopping any coasting, so leftover motion cannot turn the
 * view away again, and then setting absolute angles for the current mode. VR is tested before gyro
 * and therefore wins when both flags are set. Scene references are checked before use, so a
 * missing one skips its own step.
 */
#include "viewing/camera/RecenterService.h"

#include "core/events/DisplayEvents.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "viewing/camera/RecenterMath.h"

#include <algorithm>

using Vesk::ScreenControl::CameraHandle;

void RecenterService::OnCreated() {
    ControlBehaviour::OnCreated();
    On<Vesk::Events::RecenterPlayerSignal>(&RecenterService::Execute);
}

void RecenterService::Execute() {
    Platform::Log::Info("[RecenterService] Execute");
    if (userViewModel->IsVrMode) {
        if (auto* control = displayManualControl.Get()) control->StopMotion();
        // The resets precede RecenterVR, which sets the rig's angles; done afterwards they would
        // wipe its result.
        if (auto* display = displayHandle.Get()) display->Reset();
        if (auto* camera = cameraHandle.Get()) camera->Reset();
        RecenterVR();
    } else if (userViewModel->IsGyroModeEnabled) {
        // StopMotion rather than Reset: the camera rig keeps its angles, and RecenterGyro
        // overwrites both of the display's.
        if (auto* control = displayManualControl.Get()) control->StopMotion();
        RecenterGyro();
    } else {
        if (auto* control = displayManualControl.Get()) control->Reset();
        RecenterManual();
    }
}

void RecenterService::RecenterVR() {
    float displayYaw = 0, displayPitch = 0, cameraYaw = 0;
    RecenterMath::Compute(CameraForward(), true, displayYaw, displayPitch, cameraYaw);
    float yaw = displayYaw;
    if (const auto manager = vrModeManager.lock(); manager && manager->IsXrActive()) {
        manager->RecenterHeadTracking();
        // The tracking has just been recentered and so takes up the heading itself; turning the
        // rig by it as well would count it twice. The pitch computed beforehand is still applied.
        yaw = 0;
    }
    if (auto* camera = cameraHandle.Get()) {
        camera->SetYaw(yaw);
        // The measured pitch can come close to 90 degrees either way, so it is held to the rig's
        // own range.
        camera->SetPitch(std::clamp(displayPitch, CameraHandle::minPitch, CameraHandle::maxPitch));
    }
    Platform::Log::Info("[RecenterService] RecenterVR: displayYaw={}, displayPitch={}", yaw, displayPitch);
}

void RecenterService::RecenterGyro() {
    const auto* gyro = gyroCameraControl.Get();
    auto* display = displayHandle.Get();
    if (!gyro || !display) return;
    display->SetYaw(RecenterMath::Heading(gyro->ComputeGyroForward()));
    display->SetPitch(0);
}

void RecenterService::RecenterManual() {
    float displayYaw = 0, displayPitch = 0, cameraYaw = 0;
    RecenterMath::Compute(CameraForward(), false, displayYaw, displayPitch, cameraYaw);
    if (auto* camera = cameraHandle.Get()) camera->SetYaw(cameraYaw);
}

Platform::Vec3 RecenterService::CameraForward() const {
    const auto* camera = mainCamera.Get();
    // Without a camera the direction is level with heading 0, so recentering falls back to zero
    // angles.
    return camera ? camera->GetTransform().Forward() : Platform::Forward;
}
