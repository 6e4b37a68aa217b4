#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/xr/HeadPoseDriver.h"
#include "viewing/modes/IVrModeManager.h"

#include <functional>
#include <string_view>

// Switches the app between phone mode (the picture on the screen, turned by drag and gyroscope) and VR mode
// (the phone in a viewer: split-screen stereo and head tracking from the XR loader). It prepares the screen for
// the viewer, polls the viewer's buttons while VR mode runs, and switches back on the viewer's close button. A
// plain scene component: `DisplayModeController` calls SwitchToVRMode and relays the two events as signals.
// Main thread.
class VRModeManager : public Platform::Component, public IVrModeManager {
public:
    static constexpr float VrBrightness = 0.75f;

    // OnVRModeExit is raised at the end of a switch back to phone mode that found IsVrMode on; OnRecenterRequested
    // at the end of every switch to VR mode, and in every frame in which the viewer's trigger is held.

    // Set in the scene; where left unset, the ones on this component's object are taken when it is created.
    Platform::Ref<Platform::HeadPoseDriver> poseDriver;
    Platform::Ref<Platform::Camera> mainCamera;
    // Put the camera rig's pitch and yaw (required) and the display's (optional) back to 0 and apply them.
    std::function<void()> cameraHandleReset;
    std::function<void()> displayHandleReset;

    bool IsVrMode() const override { return _isVrMode; }
    // True when the XR settings exist, with a loader manager whose initialisation is complete.
    static bool XrRunning();
    bool IsXrActive() const override { return XrRunning(); }
    void RecenterHeadTracking() override;

    // Stops the switch in progress, if any, and starts the switch to VR mode. While in VR mode or on the way
    // there it changes nothing.
    void SwitchToVRMode() override;
    // Leaves VR mode (or the way there) for phone mode, as the viewer's close button does; nothing in phone mode.
    void SwitchTo2DMode();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnQuit() override;

private:
    enum class Direction { None, ToVr, ToPhone };

    static void Log(std::string_view message);

    void Load2DMode();
    void ResetScreenSettings();
    void ResetPlayerRotation();
    void StopXR();
    void ProcessInput();
    void SetPoseDriverEnabled(bool enabled);

    Platform::Task<> SwitchToVRModeCoroutine();
    Platform::Task<> InitializeAndStartXR();
    Platform::Task<> SwitchTo2DModeCoroutine();
    Platform::Task<> ScanDeviceParamsCoroutine();

    float normalBrightness = 1;
    bool isInputProcessingEnabled = false;
    Platform::Routine modeSwitchCoroutine;
    Platform::Routine scanDeviceParamsCoroutine;
    bool _isVrMode = false;
    Direction _direction = Direction::None;
    // 0.75 is set and not yet taken back, so the brightness read now is not the user's.
    bool _brightnessRaised = false;
    // A VrModeEntered was recorded that no VrModeExited has answered yet.
    bool _entered = false;
};
