#pragma once

#include "core/models/PreferencesModel.h"
#include "core/models/UserInputModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/base/Math.h"
#include "platform/scene/Ref.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/camera/DisplayHandle.h"

#include <array>
#include <memory>

namespace Vesk::ScreenControl {

// Turns the drag of this frame (UserInputModel) into display yaw and camera pitch, 0.25 degrees a pixel, with the
// user's axis inversions, and lets the view coast for half a second after a quick drag. Velocities are in degrees
// a frame, so the coasting follows the frame rate. The display-mode controller rewrites the two permission flags
// every frame and runs this only outside VR mode; disabled, it neither turns nor coasts. Main thread.
class DisplayManualControl : public Wendle::Integration::ControlBehaviour {
public:
    static constexpr float speed = 0.25f;                   // degrees per pixel of drag
    static constexpr float inertiaDuration = 0.5f;          // seconds, scaled time
    static constexpr float inertiaVelocityThreshold = 2.0f; // degrees per frame
    static constexpr int velocitySampleCount = 5;

    static void Injections(Wendle::DI::Members<DisplayManualControl, ControlBehaviour>& m) {
        m.Field("userInputModel", &DisplayManualControl::userInputModel);
        m.Field("preferences", &DisplayManualControl::preferences);
    }

    // Set in the scene: the rig that takes the pitch and the display that takes the yaw.
    Platform::Ref<CameraHandle> cameraHandle;
    Platform::Ref<DisplayHandle> displayHandle;

    // Whether a drag may tilt the camera and turn the display; both true until the controller decides.
    bool cameraPitchAllowed = true;
    bool displayYawEnabled = true;

    // Ends any coasting at once; the handles stay where they are.
    void StopMotion();
    // Ends any coasting and brings the display and the camera rig back to yaw 0 and pitch 0.
    void Reset();

    Platform::Vec2 RotationVelocity() const { return rotationVelocity; }

protected:
    void Update() override;

private:
    void FollowDrag();
    void Coast();
    void ClearSamples();
    void ApplyRotation();

    std::shared_ptr<Models::UserInputModel> userInputModel;
    std::shared_ptr<Models::PreferencesModel> preferences;

    // x: display yaw change, y: camera pitch change, degrees this frame.
    Platform::Vec2 rotationVelocity{0};
    std::array<Platform::Vec2, velocitySampleCount> velocitySamples{};
    int velocitySampleIndex = 0;
    // 0 while a finger is down; inertiaDuration or more when nothing coasts.
    float timeSinceRelease = 0;
    Platform::Vec2 initialInertiaVelocity{0};
};

} // namespace Vesk::ScreenControl
