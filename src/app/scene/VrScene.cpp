#include "app/scene/VrScene.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/xr/HeadPoseDriver.h"
#include "viewing/vr/VRModeManager.h"

#include <stdexcept>

namespace App {
namespace {

// Asks for VR mode in its first frame, after the manager has started.
class VrAtStart : public Platform::Component {
protected:
    void Start() override {
        if (auto* manager = Object().GetComponent<VRModeManager>()) manager->SwitchToVRMode();
        Destroy();
    }
};

Platform::GameObject& CameraObject(Platform::Scene& scene) {
    auto* camera = scene.FindWithTag(Platform::Camera::MainCameraTag);
    if (!camera) throw std::logic_error("the VR mode switch needs the main camera built first");
    return *camera;
}

} // namespace

void VrScene::Build(Platform::Scene& scene) {
    Platform::GameObject& camera = CameraObject(scene);
    auto pose = camera.AddComponent<Platform::HeadPoseDriver>();
    pose->SetEnabled(false);
    auto manager = camera.AddComponent<VRModeManager>();
    // The head-pose driver turns the camera itself; leaving VR puts the camera back to looking straight ahead
    // of its rig.
    manager->cameraHandleReset = [camera = Platform::Ref<Platform::GameObject>(camera.shared_from_this())] {
        if (auto* object = camera.Get()) object->GetTransform().SetLocalRotation(Platform::Identity());
    };
}

void VrScene::EnterAtStart(Platform::Scene& scene) { CameraObject(scene).AddComponent<VrAtStart>(); }

} // namespace App
