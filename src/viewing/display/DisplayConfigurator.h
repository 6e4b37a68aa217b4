#pragma once

#include "core/models/CameraModel.h"
#include "core/models/DisplayModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/video/VideoMeshBinding.h"
#include "viewing/display/CurvedMeshGenerator.h"
#include "viewing/display/DisplayTypeConfig.h"
#include "viewing/display/MediaSurface.h"

#include <memory>
#include <vector>

// Turns DisplayModel into the scene: the display object's mesh, material and pose for the current display
// type, how the media surface shades the picture, and, for the flat and curved screens outside VR, the
// distance at which the screen exactly fills the camera's view. The whole configuration is applied again
// whenever the type, the aspect, the stereo settings or VR mode change; each frame it shows or hides the
// surface and, outside VR, keeps the fit when the device turns or the window changes shape.
//
// Sizes are world units, angles degrees. Main thread.
class DisplayConfigurator : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<DisplayConfigurator, ControlBehaviour>& m) {
        m.Field("displayModel", &DisplayConfigurator::displayModel);
        m.Field("userViewModel", &DisplayConfigurator::userViewModel);
        m.Field("cameraModel", &DisplayConfigurator::cameraModel);
    }

    static constexpr float CURVED_MESH_RADIUS = 13;
    static constexpr float FLAT_MESH_RADIUS = -1;

    // Set in the scene; all but the mesh binding are required.
    Platform::Ref<Platform::GameObject> displayMeshTransform;
    Platform::Ref<Platform::MeshRenderer> meshFilter;
    Platform::Ref<Platform::VideoMeshBinding> meshBinding;
    Platform::Ref<MediaSurface> mediaSurface;
    Platform::Ref<CurvedMeshGenerator> curvedMeshGenerator;
    // The phone-mode camera, whose aspect the on-screen fit follows.
    Platform::Ref<Platform::Camera> displayCamera;
    // When not Unknown, it stands in for the device's orientation.
    Platform::DeviceOrientation simulatedOrientation = Platform::DeviceOrientation::Unknown;
    // One for each display type, None included.
    std::vector<DisplayTypeConfig> displayConfigs;

    void UpdateDisplayConfiguration();
    // A flat or curved screen, outside VR.
    bool IsOnscreenMode() const;
    Platform::DeviceOrientation GetEffectiveOrientation() const;
    void RefreshOnscreenPosition();
    // The distance at which the whole screen is seen and touches the view's edges on one axis.
    float GetScreenZDistance() const;

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;

private:
    float CameraAspect() const;

    std::shared_ptr<Vesk::Models::DisplayModel> displayModel;
    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
    std::shared_ptr<Vesk::Models::CameraModel> cameraModel;

    Platform::DeviceOrientation lastOrientation = Platform::DeviceOrientation::Unknown;
    // A window resized on a desktop changes the view's shape without turning the device.
    float lastAspect = 0;
};
