#include "app/scene/VrScene.h"

#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "framework/context/RootContext.h"
#include "framework/signals/EventBus.h"
#include "localization/LC.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/xr/HeadPoseDriver.h"
#include "platform/xr/Viewer.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/camera/DisplayHandle.h"
#include "viewing/camera/RecenterService.h"
#include "viewing/modes/DisplayModeController.h"
#include "viewing/vr/VRModeManager.h"

#include <stdexcept>

namespace App {
namespace {

// Asks for VR mode in its first frame, after the manager has started.
class VrAtStart : public Platform::Component {
protected:
    void Start() override {
        // As the player's VR button asks, so that the screens and the display follow as well.
        Wendle::GetRootContext().GetInjector()->Get<Wendle::Signals::EventBus>()->Dispatch(Vesk::Events::EnterVrMode{});
        Destroy();
    }
};

// Tells the user what the viewer has to say, as every other message of the app is told.
class ViewerNoticeRelay : public Platform::Component {
protected:
    void OnEnable() override {
        _subscription = Platform::Viewer::Notices().Add(weak_from_this(), [](Platform::ViewerNotice notice) {
            const char* key = notice == Platform::ViewerNotice::NoCamera    ? "vr.no_camera"
                              : notice == Platform::ViewerNotice::NoProfile ? "vr.no_profile"
                                                                            : "vr.profile_saved";
            Wendle::GetRootContext().GetInjector()->Get<Wendle::Signals::EventBus>()->Dispatch(
                Vesk::Events::MessageForUser{LC::TR(key)});
        });
    }
    void OnDisable() override { Platform::Viewer::Notices().Remove(_subscription); }

private:
    int _subscription = 0;
};

Platform::GameObject& CameraObject(Platform::Scene& scene) {
    auto* camera = scene.FindWithTag(Platform::Camera::MainCameraTag);
    if (!camera) throw std::logic_error("the VR mode switch needs the main camera built first");
    return *camera;
}

// A component of the camera rig that the VR switch works with; the rig is built before it.
template <class T> std::shared_ptr<T> Required(Platform::Scene& scene) {
    auto* found = scene.FindObjectOfType<T>();
    if (!found) throw std::logic_error("the VR mode switch needs the camera rig built first");
    return std::static_pointer_cast<T>(found->shared_from_this());
}

} // namespace

void VrScene::Build(Platform::Scene& scene) {
    Platform::GameObject& camera = CameraObject(scene);
    auto pose = camera.AddComponent<Platform::HeadPoseDriver>();
    pose->SetEnabled(false);
    auto manager = camera.AddComponent<VRModeManager>();
    camera.AddComponent<ViewerNoticeRelay>();
    // The head-pose driver turns the camera itself; leaving VR puts the camera back to looking straight ahead
    // of its rig, and the rig and the display back to their zero.
    manager->cameraHandleReset = [camera = Platform::Ref<Platform::GameObject>(camera.shared_from_this()),
                                  handle = Platform::Ref<Vesk::ScreenControl::CameraHandle>(
                                      Required<Vesk::ScreenControl::CameraHandle>(scene))] {
        if (auto* object = camera.Get()) object->GetTransform().SetLocalRotation(Platform::Identity());
        if (auto* rig = handle.Get()) rig->Reset();
    };
    manager->displayHandleReset = [display = Platform::Ref<DisplayHandle>(Required<DisplayHandle>(scene))] {
        if (auto* handle = display.Get()) handle->Reset();
    };
    Required<DisplayModeController>(scene)->SetVrModeManager(manager);
    Required<RecenterService>(scene)->vrModeManager = manager;
}

void VrScene::EnterAtStart(Platform::Scene& scene) { CameraObject(scene).AddComponent<VrAtStart>(); }

} // namespace App
