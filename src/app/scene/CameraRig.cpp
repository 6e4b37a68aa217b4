#include "app/scene/CameraRig.h"

#include "platform/render/Camera.h"
#include "platform/ui/TouchInputModule.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/camera/CameraZoomController.h"
#include "viewing/camera/DisplayHandle.h"
#include "viewing/camera/DisplayInput.h"
#include "viewing/camera/DisplayManualControl.h"
#include "viewing/camera/GyroCameraControl.h"
#include "viewing/camera/RecenterService.h"
#include "viewing/modes/DisplayModeController.h"
#include "viewing/modes/InputModuleController.h"

namespace App {

using namespace Vesk::ScreenControl;

void CameraRig::Build(Platform::Scene& scene, Platform::EventSystem& eventSystem) {
    // Components run each frame in the order they are made: the gestures are read first, then the controller
    // decides what may act, then the controls act on them.
    auto viewing = scene.CreateObject("Viewing");
    viewing->AddComponent<Vesk::DisplayInput>();
    auto modes = viewing->AddComponent<DisplayModeController>();

    auto display = scene.CreateObject(DisplayObjectName)->AddComponent<DisplayHandle>();

    auto rig = scene.CreateObject("Camera Rig");
    auto cameraHandle = rig->AddComponent<CameraHandle>();
    auto manual = rig->AddComponent<DisplayManualControl>();
    manual->cameraHandle = cameraHandle;
    manual->displayHandle = display;

    auto gyroscope = rig->AddChild("Gyroscope");
    auto gyro = gyroscope->AddComponent<GyroCameraControl>();
    // Off until the controller sees gyro mode on.
    gyro->SetEnabled(false);

    auto cameraObject = gyroscope->AddChild("Main Camera");
    cameraObject->SetTag(Platform::Camera::MainCameraTag);
    auto camera = cameraObject->AddComponent<Platform::Camera>();
    // The picture stands on black, as in every player.
    camera->SetClearColour({0, 0, 0, 1});
    cameraObject->AddComponent<CameraZoomController>()->targetCamera = camera;

    modes->displayManualControl = manual;
    modes->gyroCameraControl = gyro;
    modes->cameraHandle = cameraHandle;
    modes->displayHandle = display;

    auto recenter = viewing->AddComponent<RecenterService>();
    recenter->displayManualControl = manual;
    recenter->displayHandle = display;
    recenter->cameraHandle = cameraHandle;
    recenter->gyroCameraControl = gyro;
    recenter->mainCamera = camera;

    auto inputModules = viewing->AddComponent<InputModuleController>();
    inputModules->touchInputModule = eventSystem.Object().GetComponentShared<Platform::TouchInputModule>();
}

} // namespace App
