/*
 * Two coroutines carry the app into VR mode and back, and both share the handle
 * modeSwitchCoroutine, so starting one first stops the other. The way in sets the screen,
 * initialises the loader, raises the brightness and starts the subsystems, then turns on head
 * tracking and button polling; the way out switches polling and tracking off first. `_direction`
 * tells which way is under way, while `_isVrMode` goes on as the way in begins and off only as the
 * way out ends. Both tests together decide whether a request to switch is taken.
 */
#include "viewing/vr/VRModeManager.h"

#include "analytics/VeskAnalytics.h"
#include "platform/base/Log.h"
#include "platform/device/CameraCapture.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Wait.h"
#include "platform/xr/Viewer.h"
#include "platform/xr/XrLoaderManager.h"

#include <fmt/format.h>

using Platform::Screen;

namespace {

// Null when either the settings or their manager is absent; callers test for it and then do
// without XR.
Platform::XrLoaderManager* LoaderManager() {
    auto* settings = Platform::XrGeneralSettings::Instance();
    return settings ? settings->Manager() : nullptr;
}

} // namespace

bool VRModeManager::XrRunning() {
    auto* manager = LoaderManager();
    return manager && manager->IsInitializationComplete();
}

void VRModeManager::Log(std::string_view message) { Platform::Log::Info("[VRModeManager] {}", message); }

void VRModeManager::Awake() {
    if (!poseDriver) poseDriver = Object().GetComponentShared<Platform::HeadPoseDriver>();
    if (!mainCamera) mainCamera = Object().GetComponentShared<Platform::Camera>();
}

// The brightness has to be read before ResetScreenSettings, which writes normalBrightness back: in
// the other order the field's initial 1 would be set on the screen.
void VRModeManager::Start() {
    Platform::Log::Info("Screen brightness: {}", Screen::Current().Brightness());
    normalBrightness = Screen::Current().Brightness();
    Screen::Current().SetSleep(Platform::ScreenSleep::Never);
    isInputProcessingEnabled = false;
    SetPoseDriverEnabled(false);
    if (!poseDriver) Platform::Log::Error("[VRModeManager] No head-pose driver; the camera will not follow the head");
    if (!cameraHandleReset) Platform::Log::Error("[VRModeManager] No camera handle is set; the rig cannot be reset");
    ResetScreenSettings();
    ResetPlayerRotation();
}

void VRModeManager::SetPoseDriverEnabled(bool enabled) {
    if (auto* driver = poseDriver.Get()) driver->SetEnabled(enabled);
}

// Clearing _brightnessRaised lets the next way in read the user's brightness afresh. With 0.4 read
// before VR mode, the screen goes to 0.75 there and back to 0.4 here.
void VRModeManager::ResetScreenSettings() {
    Screen::Current().SetBrightness(normalBrightness);
    _brightnessRaised = false;
    Screen::Current().SetMode(Platform::ScreenMode::Windowed);
    if (auto* camera = mainCamera.Get()) camera->ResetAspect();
}

void VRModeManager::ResetPlayerRotation() {
    Log("RestorePlayerRotation()");
    if (cameraHandleReset) cameraHandleReset();
    if (displayHandleReset) displayHandleReset();
}

void VRModeManager::SwitchToVRMode() {
    // A second EnterVrMode on the way in would read the raised brightness back as the user's.
    if (_isVrMode && _direction != Direction::ToPhone) return;
    // Reached from phone mode, or on the way back to it, when _isVrMode is still on but the
    // direction is ToPhone: the way out is then cut short and turned round.
    modeSwitchCoroutine.Stop();
    _direction = Direction::ToVr;
    modeSwitchCoroutine = StartRoutine(SwitchToVRModeCoroutine());
}

void VRModeManager::SwitchTo2DMode() {
    // On the way out the direction is already ToPhone, so a second call does not start that
    // coroutine again from its beginning.
    if (_isVrMode && _direction != Direction::ToPhone) Load2DMode();
}

void VRModeManager::Load2DMode() {
    modeSwitchCoroutine.Stop();
    _direction = Direction::ToPhone;
    modeSwitchCoroutine = StartRoutine(SwitchTo2DModeCoroutine());
}

Platform::Task<> VRModeManager::SwitchToVRModeCoroutine() {
    Log("Switching to VR mode...");
    _isVrMode = true;
    Screen::Current().SetMode(Platform::ScreenMode::FullScreen);
    if (auto* camera = mainCamera.Get()) camera->ResetAspect();
    co_await Platform::Seconds(0.5);
    const Platform::Routine start = StartRoutine(InitializeAndStartXR());
    // Named before it is awaited: GCC 12 destroys a lambda made inside the co_await expression twice.
    auto started = Platform::Until([start] { return !start.Running(); });
    co_await started;
    co_await Platform::RealSeconds(0.1);
    // InitializeAndStartXR returns nothing and only logs its failures, so the loader's own state
    // is what tells whether it worked.
    if (!IsXrActive()) {
        // Without XR the viewer's buttons are never polled, so VR mode could not be left: go back at once.
        Log("XR is not active; returning to phone mode.");
        // This stops the very routine that is running here, so nothing but the co_return may
        // follow it.
        Load2DMode();
        co_return;
    }
    // Buttons are polled only from here on, once tracking is on and the view recentered; until
    // then Update ignores them.
    SetPoseDriverEnabled(true);
    OnRecenterRequested.Invoke();
    isInputProcessingEnabled = true;
    _direction = Direction::None;
    // Set only when the way in is complete. One that fails never gets here, so its way out records
    // no exit without an entry.
    _entered = true;
    Vesk::Analytics::VeskAnalytics::VrEvents::VrModeEntered({.vrSource = "ui"});
}

Platform::Task<> VRModeManager::InitializeAndStartXR() {
    Log("InitializeAndStartXR()");
    Platform::XrLoaderManager* manager = LoaderManager();
    if (!manager) {
        Log("XR Manager not available on this platform; skipping XR initialization.");
        co_return;
    }
    co_await manager->InitializeLoader();
    if (!manager->IsInitializationComplete()) {
        Log("XR initialization failed; XR Loader is not initialized.");
        co_return;
    }
    co_await Platform::NextFrame();
    // If the way out was cut short before its screen reset, the screen still has 0.75. Reading it
    // then would replace a user's 0.4 with 0.75 for good, so the earlier value is kept.
    if (!_brightnessRaised) normalBrightness = Screen::Current().Brightness();
    Screen::Current().SetBrightness(VrBrightness);
    _brightnessRaised = true;
    co_await Platform::NextFrame();
    manager->StartSubsystems();
    co_await Platform::NextFrame();
}

Platform::Task<> VRModeManager::SwitchTo2DModeCoroutine() {
    Log("Switching to 2D mode...");
    // Polling goes off first, so that no button press in the frames this coroutine waits through
    // can start another switch.
    isInputProcessingEnabled = false;
    SetPoseDriverEnabled(false);
    // After a failed way in there is no XR to stop, and the coroutine goes straight on to the
    // screen.
    if (IsXrActive()) {
        StopXR();
        co_await Platform::RealSeconds(0.25);
    }
    ResetScreenSettings();
    co_await Platform::NextFrame();
    ResetPlayerRotation();
    _direction = Direction::None;
    if (!_isVrMode) co_return;
    // Cleared before the event is raised, so a listener that asks IsVrMode is told phone mode.
    _isVrMode = false;
    // The exchange reads and clears the mark in one step, so an entry is answered by one exit at
    // most. The event below is raised even when no entry was recorded.
    if (std::exchange(_entered, false)) Vesk::Analytics::VeskAnalytics::VrEvents::VrModeExited({.vrSource = "ui"});
    OnVRModeExit.Invoke();
}

void VRModeManager::StopXR() {
    Platform::XrLoaderManager* manager = LoaderManager();
    if (!manager || !manager->ActiveLoader()) {
        Log("XR Manager not available; nothing to stop.");
        return;
    }
    // The subsystems are stopped while their loader is still initialised; the loader goes last.
    manager->StopSubsystems();
    manager->DeinitializeLoader();
}

void VRModeManager::Update() {
    if (isInputProcessingEnabled && IsXrActive()) ProcessInput();
}

void VRModeManager::ProcessInput() {
    if (Platform::Viewer::CloseButtonPressed()) {
        // The frame's other buttons are dropped, since the way out has begun.
        Load2DMode();
        return;
    }
    // A press during a scan still in progress starts no second one.
    if (Platform::Viewer::SettingsButtonPressed() && !scanDeviceParamsCoroutine.Running())
        scanDeviceParamsCoroutine = StartRoutine(ScanDeviceParamsCoroutine());
    if (Platform::Viewer::TriggerHeld()) {
        OnRecenterRequested.Invoke();
        Vesk::Analytics::VeskAnalytics::VrEvents::Recenter({.recenterSource = "trigger"});
    }
    if (Platform::Viewer::NewProfileAvailable()) Platform::Viewer::ReloadProfile();
    Platform::Viewer::UpdateScreenParameters();
}

Platform::Task<> VRModeManager::ScanDeviceParamsCoroutine() {
    Platform::ICameraCapture* capture = Platform::CameraCapture::Current();
    bool permitted = false;
    if (capture) {
        Log(fmt::format("Cameras: {}", capture->Devices().size()));
        permitted = co_await capture->RequestPermission();
    }
    // There are three cases: no camera capture at all, or permission given, leads to the scan; a
    // capture whose permission was refused leads to the settings page.
    if (permitted || !capture) {
        // Without any camera the scan itself tells the wearer so.
        Platform::Viewer::ScanProfile();
    } else {
        // The system's settings page for the app, where the user can allow the camera.
        Platform::UrlOpener::Open(Platform::UrlOpener::AppSettingsUrl);
    }
    scanDeviceParamsCoroutine = {};
}

void VRModeManager::OnQuit() {
    // The raised brightness must not outlive the app.
    if (_isVrMode) ResetScreenSettings();
}

void VRModeManager::RecenterHeadTracking() { Platform::Viewer::Recenter(); }
