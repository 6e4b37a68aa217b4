/*
 * Brings the display object in line with the display model: pose, material, stereo settings, mesh
 * and collider. Start applies everything once, and the subscribed events run the same full update
 * again, which reads the models afresh and so needs nothing from the event. Update handles what
 * sends no event here: visibility, and refitting the on-screen picture when the device orientation
 * or camera aspect changes. A flat or curved screen outside VR is placed so that it fits the
 * camera's view; otherwise the configured pose stands.
 */
#include "viewing/display/DisplayConfigurator.h"

#include "core/events/DisplayEvents.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/MeshCollider.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

using Vesk::Models::DisplayModel;

namespace {

bool IsScreen(DisplayType type) { return type == DisplayType::Flat || type == DisplayType::Curved; }

} // namespace

void DisplayConfigurator::OnCreated() {
    ControlBehaviour::OnCreated();
    // These four are dereferenced later without a test, so a scene lacking one fails here. The
    // camera is not among them because Start can still find one.
    if (!displayMeshTransform || !meshFilter || !mediaSurface || !curvedMeshGenerator)
        throw std::logic_error(
            "DisplayConfigurator: the display object, its renderer, surface and generator must be set");
}

void DisplayConfigurator::Start() {
    if (!displayCamera) {
        // The camera may join the scene after the display; the main camera is then the phone-mode camera.
        if (Platform::Camera* main = Platform::Camera::Main())
            displayCamera = std::static_pointer_cast<Platform::Camera>(main->shared_from_this());
        else
            Platform::Log::Error("[DisplayView] no camera to fit the screen to");
    }
    // Runs before the subscriptions because the events report changes, while the display needs its
    // first setup now. Without a camera it still runs, with an aspect of 1.
    UpdateDisplayConfiguration();
    On<DisplayModel::DisplayTypeChanged>(&DisplayConfigurator::UpdateDisplayConfiguration);
    On<DisplayModel::AspectRatioChanged>(&DisplayConfigurator::UpdateDisplayConfiguration);
    On<DisplayModel::StereoChanged>(&DisplayConfigurator::UpdateDisplayConfiguration);
    // Entering or leaving VR changes IsOnscreenMode, and with it whether the fitted or the
    // configured pose applies.
    On<Vesk::Events::EnterVrMode>(&DisplayConfigurator::UpdateDisplayConfiguration);
    On<Vesk::Events::VrModeClosed>(&DisplayConfigurator::UpdateDisplayConfiguration);
}

bool DisplayConfigurator::IsOnscreenMode() const {
    return IsScreen(displayModel->CurrentDisplayType()) && userViewModel->IsNonVrMode();
}

float DisplayConfigurator::CameraAspect() const {
    const Platform::Camera* camera = displayCamera.Get();
    return camera ? camera->Aspect() : 1.0f;
}

void DisplayConfigurator::UpdateDisplayConfiguration() {
    const DisplayType current = displayModel->CurrentDisplayType();
    const auto found =
        std::find_if(displayConfigs.begin(), displayConfigs.end(),
                     [current](const DisplayTypeConfig& config) { return config.displayType == current; });
    // A display type with no entry falls back to a default config, and from here on the type is
    // taken from the config.
    const DisplayTypeConfig config = found != displayConfigs.end() ? *found : DisplayTypeConfig{};
    const DisplayType type = config.displayType;

    Platform::Log::Info("[DisplayView] UpdateDisplayConfiguration: {}{}{}{}",
                        fmt::format("Type={}, ", EnumName(current)),
                        fmt::format("Size={}x{}, ", displayModel->DisplayWidth(), displayModel->DisplayHeight()),
                        fmt::format("IsOnscreen={}, ", IsOnscreenMode() ? "True" : "False"),
                        fmt::format("CameraAspect={}", CameraAspect()));

    Platform::Transform& display = displayMeshTransform->GetTransform();
    if (const Platform::GameObject* source = config.sourceTransform.Get()) {
        const Platform::Transform& pose = source->GetTransform();
        display.SetLocalPosition(pose.LocalPosition());
        display.SetLocalRotation(pose.LocalRotation());
        display.SetLocalScale(pose.LocalScale());
    }
    // Comes after the configured pose in order to replace it: on screen, position, rotation and
    // scale come from the fit.
    if (IsOnscreenMode()) RefreshOnscreenPosition();

    MediaSurface& surface = *mediaSurface;
    surface.UseMaterial(config.displayMaterial);
    surface.SetHalfMode(type == DisplayType::D180);
    surface.SetStereoPacking(displayModel->StereoPacking());
    surface.SetStereoEnabled(displayModel->IsStereoEnabled());

    meshFilter->SetMesh(config.displayMesh);
    // Ray casts meet what is shown: a panorama's sphere rather than the screen generated before it.
    if (auto* collider = displayMeshTransform->GetComponent<Platform::MeshCollider>())
        collider->SetSharedMesh(config.colliderMesh ? config.colliderMesh : config.displayMesh);
    CurvedMeshGenerator& generator = *curvedMeshGenerator;
    generator.SetEnabled(IsScreen(type));
    // Must follow the mesh assignments above, because ReGenerate gives the generated mesh to the
    // generator's own renderer and collider. Earlier, it would be replaced by the config's meshes.
    if (IsScreen(type)) {
        generator.isCurved = type == DisplayType::Curved;
        generator.width = displayModel->DisplayWidth();
        generator.height = displayModel->DisplayHeight();
        generator.radius = type == DisplayType::Curved ? CURVED_MESH_RADIUS : FLAT_MESH_RADIUS;
        generator.ReGenerate();
    }
    // Last, so that the binding updates against the final mesh and material.
    if (Platform::VideoMeshBinding* binding = meshBinding.Get(); binding && binding->IsActiveAndEnabled())
        binding->ForceUpdate();
}

Platform::DeviceOrientation DisplayConfigurator::GetEffectiveOrientation() const {
    // Any simulated value other than Unknown overrides the device.
    if (simulatedOrientation != Platform::DeviceOrientation::Unknown) return simulatedOrientation;
    const Platform::Input* input = Platform::Input::Current();
    return input ? input->Orientation() : Platform::DeviceOrientation::Unknown;
}

void DisplayConfigurator::RefreshOnscreenPosition() {
    Platform::Transform& display = displayMeshTransform->GetTransform();
    display.SetLocalPosition({0, 0, GetScreenZDistance()});
    display.SetLocalRotation(Platform::Identity());
    display.SetLocalScale({1, 1, 1});
    // Remembered on every refit, including those from a configuration update, so that Update does
    // not repeat the work for the same aspect.
    lastAspect = CameraAspect();
}

// Finds the distance at which the whole screen just fits the view. FovCurrent is the full vertical
// angle in degrees. It is read at the moment of a refit and Update does not watch it, so a change
// of the field of view alone leaves the screen where it is.
float DisplayConfigurator::GetScreenZDistance() const {
    constexpr float Pi = 3.14159265f;
    const float verticalHalf = std::tan(cameraModel->FovCurrent / 2 * Pi / 180);
    const float horizontalHalf = std::tan(std::atan(verticalHalf * CameraAspect()));
    // The larger distance wins, since the smaller would cut off the other dimension. For a 16 by 9
    // screen at 60 degrees, a 16:9 view needs about 7.8 both ways; a 9:16 view needs 24.6 for the
    // width against 7.8 for the height, so 24.6 is used.
    return std::max(displayModel->DisplayWidth() / 2 / horizontalHalf,
                    displayModel->DisplayHeight() / 2 / verticalHalf);
}

void DisplayConfigurator::Update() {
    // Ahead of the early return, so that visibility also follows the model in VR and for
    // panoramas.
    mediaSurface->SetVisible(displayModel->IsDisplayEnabled);
    if (!IsOnscreenMode()) return;
    const Platform::DeviceOrientation orientation = GetEffectiveOrientation();
    // Orientation is compared as well as aspect, because a turn between the two landscape
    // positions can leave the aspect unchanged. If both changed, one refit covers them.
    if (orientation != lastOrientation) {
        lastOrientation = orientation;
        RefreshOnscreenPosition();
    } else if (CameraAspect() != lastAspect) {
        RefreshOnscreenPosition();
    }
}
