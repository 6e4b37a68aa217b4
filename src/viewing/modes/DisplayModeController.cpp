#include "viewing/modes/DisplayModeController.h"

#include "core/events/DisplayEvents.h"
#include "platform/scene/Transform.h"
#include "viewing/camera/RecenterMath.h"

using Vesk::Models::DisplayModel;
using Vesk::Models::PlayerModel;

void DisplayModeController::OnCreated() {
    ControlBehaviour::OnCreated();
    On<Vesk::Events::EnterVrMode>(&DisplayModeController::EnterVrMode);
    On<PlayerModel::MediaChanged>(&DisplayModeController::HandleMediaChanged);
    On<DisplayModel::DisplayTypeChanged>(&DisplayModeController::HandleDisplayTypeChanged);
}

void DisplayModeController::SetVrModeManager(const std::shared_ptr<IVrModeManager>& manager) {
    vrModeManager = manager;
    if (!manager) return;
    const std::weak_ptr<const void> lifetime = _eventLifetime;
    manager->OnVRModeExit.Add(lifetime, [this] { Emit<Vesk::Events::VrModeClosed>(); });
    manager->OnRecenterRequested.Add(lifetime, [this] { Emit<Vesk::Events::RecenterPlayerSignal>(); });
}

void DisplayModeController::EnterVrMode() {
    if (const auto manager = vrModeManager.lock()) manager->SwitchToVRMode();
}

void DisplayModeController::HandleMediaChanged() {
    ApplyMediaFormat();
    if (auto* control = displayManualControl.Get()) control->Reset();
}

void DisplayModeController::HandleDisplayTypeChanged() {
    // A change to a sphere keeps the view direction; the flat and curved screens stand straight ahead.
    if (userViewModel->IsNonVrMode() && IsFlatLike())
        if (auto* control = displayManualControl.Get()) control->Reset();
}

void DisplayModeController::ApplyMediaFormat() {
    if (!playerModel->HasMedia()) return;
    const auto& format = playerModel->CurrentMedia().format;
    displayModel->SetStereoPacking(format.stereo);
    displayModel->SetupDisplayTypeFor(format.projection);
}

void DisplayModeController::Update() {
    const bool flatLike = IsFlatLike();
    if (auto* control = displayManualControl.Get()) {
        control->displayYawEnabled = !flatLike;
        control->cameraPitchAllowed = !flatLike && !userViewModel->IsGyroModeEnabled;
        control->SetEnabled(!IsVrModeManagerInVrMode());
    }
    if (auto* gyro = gyroCameraControl.Get()) {
        // In VR mode the head tracking alone turns the view: the gyroscope would turn it a second time.
        const bool inVr = IsVrModeManagerInVrMode();
        const bool gyroRuns = !flatLike && userViewModel->IsGyroModeEnabled && !inVr;
        if (inVr && gyro->Enabled())
            gyro->GetTransform().SetLocalRotation(Platform::Identity());
        else if (gyro->Enabled() && !gyroRuns && !flatLike)
            KeepViewWithoutGyroscope();
        gyro->SetEnabled(gyroRuns);
    }
}

bool DisplayModeController::IsFlatLike() const {
    const DisplayType type = displayModel->CurrentDisplayType();
    return type == DisplayType::Flat || type == DisplayType::Curved;
}

bool DisplayModeController::IsVrModeManagerInVrMode() const {
    const auto manager = vrModeManager.lock();
    return manager && manager->IsVrMode();
}

void DisplayModeController::KeepViewWithoutGyroscope() {
    // Gyro mode went off over a sphere: once the gyroscope lets go, the camera looks along the rig again. The
    // display turns by the difference of the two headings, so that what the user faced stays in front, level.
    const auto* gyro = gyroCameraControl.Get();
    auto* display = displayHandle.Get();
    auto* camera = cameraHandle.Get();
    if (!gyro || !display || !camera) return;
    const float facing = RecenterMath::Heading(gyro->GetTransform().Forward());
    display->Yaw(Platform::Wrap180(camera->YawDegrees() - facing));
}
