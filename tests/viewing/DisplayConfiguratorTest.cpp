/*
 * Drives a DisplayConfigurator through the shared display, view and camera models and reads the
 * outcome off the renderer, collider, surface and generator that it steers. The fixture wires
 * these onto one display object, adds a template for each of five display types, loads the scene
 * and steps a frame with the type None. A test then changes a model, the camera or the device
 * orientation, steps one frame and checks. Flat and Curved screens are placed by a fit to the
 * camera's view; D180 and VR mode take the template's pose.
 */
#include "DisplayScene.h"

#include "core/events/DisplayEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "viewing/display/CurvedMeshGenerator.h"
#include "viewing/display/DisplayConfigurator.h"
#include "viewing/display/MediaSurface.h"

#include <memory>

namespace {

using Platform::DeviceOrientation;
using Platform::Vec3;

class DisplayConfiguratorTest : public DisplayScene {
protected:
    DisplayConfiguratorTest() {
        // The models come from the process-wide root context, so values left by an earlier test
        // are overwritten here, before the scene loads and the configurator first looks at them.
        display->SetDisplayType(DisplayType::None);
        display->UpdateSize(2, 1); // the model's start size, 21.6 x 10.8
        display->SetStereoPacking(Vesk::Data::StereoPacking::Mono);
        view->IsVrMode = false;
        cameraModel->FovCurrent = 90;

        auto cameraObject = scene.CreateObject("Camera");
        camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetAspect(16.0f / 9);
        auto object = scene.CreateObject("Display");
        renderer = object->AddComponent<Platform::MeshRenderer>();
        surface = object->AddComponent<MediaSurface>();
        surface->targetRenderer = renderer;
        collider = object->AddComponent<Platform::MeshCollider>();
        generator = object->AddComponent<CurvedMeshGenerator>();
        generator->meshFilter = renderer;
        generator->meshCollider = collider;

        auto templates = scene.CreateObject("Templates");
        // An inactive parent keeps the templates inactive too: they only lend their pose, mesh and
        // material.
        templates->SetActive(false);
        auto configuratorObject = scene.CreateObject("Configurator");
        configurator = configuratorObject->AddComponent<DisplayConfigurator>();
        // The order matters: tests pick a configuration by index, 3 for D180 and 4 for D360.
        for (const DisplayType type :
             {DisplayType::None, DisplayType::Flat, DisplayType::Curved, DisplayType::D180, DisplayType::D360}) {
            auto pose = scene.CreateObject("Template", templates.get());
            // The z carries the type's own number, so a position shows which template was applied:
            // (0, 1, 2) is Curved and (0, 1, 3) is D180.
            pose->GetTransform().SetLocalPosition({0, 1, static_cast<float>(type)});
            auto material = std::make_shared<Platform::Material>(Platform::Shader::Find("MediaSurface"));
            configurator->displayConfigs.push_back({type, pose, std::make_shared<Platform::Mesh>(), material});
        }
        configurator->displayMeshTransform = object;
        configurator->meshFilter = renderer;
        configurator->mediaSurface = surface;
        configurator->curvedMeshGenerator = generator;
        configurator->displayCamera = camera;
        configurator->simulatedOrientation = DeviceOrientation::LandscapeLeft;
        // Loading comes after every reference is set, and the first frame settles the None state,
        // so that what a test sees next stems from its own change.
        scene.Load();
        Frame();
    }

    Vec3 DisplayPosition() const { return renderer->Object().GetTransform().LocalPosition(); }

    std::shared_ptr<Vesk::Models::DisplayModel> display = Get<Vesk::Models::DisplayModel>();
    std::shared_ptr<Vesk::Models::UserViewModel> view = Get<Vesk::Models::UserViewModel>();
    std::shared_ptr<Vesk::Models::CameraModel> cameraModel = Get<Vesk::Models::CameraModel>();
    std::shared_ptr<Platform::Camera> camera;
    std::shared_ptr<Platform::MeshRenderer> renderer;
    std::shared_ptr<MediaSurface> surface;
    std::shared_ptr<Platform::MeshCollider> collider;
    std::shared_ptr<CurvedMeshGenerator> generator;
    std::shared_ptr<DisplayConfigurator> configurator;
};

TEST_F(DisplayConfiguratorTest, ScreenStandsWhereItFillsTheView) {
    struct Case {
        float width, height, aspect, distance;
    };
    // With a 90 degree field of view the distance is half of the larger of the height and the
    // width divided by the aspect. For 21.6 x 10.8 at 16:9 that is 21.6 / 1.778 = 12.15, halved to
    // 6.075; at 9:16 it is 38.4, halved to 19.2. A 1920 x 1080 picture becomes 19.2 x 10.8, which
    // fits both ways at 5.4.
    for (const Case& testCase :
         {Case{2, 1, 16.0f / 9, 6.075f}, Case{2, 1, 9.0f / 16, 19.2f}, Case{1920, 1080, 16.0f / 9, 5.4f}}) {
        display->UpdateSize(testCase.width, testCase.height);
        camera->SetAspect(testCase.aspect);
        // From the second pass on the type is already Flat, so the refit has to come from the new
        // size or aspect alone.
        display->SetDisplayType(DisplayType::Flat);
        Frame();
        EXPECT_NEAR(DisplayPosition().z, testCase.distance, 0.001) << testCase.width << " at " << testCase.aspect;
        EXPECT_EQ(DisplayPosition().y, 0) << "the template's pose gives way to the fit";
    }
}

TEST_F(DisplayConfiguratorTest, FollowsTheWindowsShapeAndTheDevicesTurnButNotAZoom) {
    display->SetDisplayType(DisplayType::Curved);
    Frame();
    EXPECT_NEAR(DisplayPosition().z, 6.075, 0.001);
    camera->SetAspect(9.0f / 16);
    Frame();
    EXPECT_NEAR(DisplayPosition().z, 19.2, 0.001) << "a resized window";

    cameraModel->FovCurrent = 50;
    Frame();
    EXPECT_NEAR(DisplayPosition().z, 19.2, 0.001) << "a zoom leaves the screen where it is";
    // At 50 degrees the fit is 19.2 / tan(25°), about 41.2, well past the bound below; a refit at
    // the old 90 degrees would give 19.2 again and fail.
    configurator->simulatedOrientation = DeviceOrientation::FaceUp;
    Frame();
    EXPECT_GT(DisplayPosition().z, 19.2 + 1) << "any turn of the device refits, at the zoomed field of view";
}

TEST_F(DisplayConfiguratorTest, EachTypeGetsItsMeshMaterialAndShading) {
    display->SetDisplayType(DisplayType::D180);
    Frame();
    const DisplayTypeConfig& half = configurator->displayConfigs[3];
    EXPECT_EQ(renderer->GetMesh(), half.displayMesh);
    EXPECT_EQ(collider->SharedMesh(), half.displayMesh) << "ray casts meet the sphere, not the last screen";
    EXPECT_EQ(renderer->SharedMaterial(), half.displayMaterial);
    EXPECT_TRUE(surface->HalfMode());
    EXPECT_FALSE(generator->Enabled());
    EXPECT_EQ(DisplayPosition(), Vec3(0, 1, 3)) << "the template's pose";

    // No collider mesh was set for D180, so its display mesh served for both. Here one is set
    // before the type changes, and the collider must prefer it while the renderer keeps the
    // display mesh.
    DisplayTypeConfig& whole = configurator->displayConfigs[4];
    whole.colliderMesh = std::make_shared<Platform::Mesh>();
    display->SetDisplayType(DisplayType::D360);
    Frame();
    EXPECT_FALSE(surface->HalfMode());
    EXPECT_EQ(renderer->GetMesh(), whole.displayMesh);
    EXPECT_EQ(collider->SharedMesh(), whole.colliderMesh) << "ray casts meet the sphere that the box is drawn for";

    display->SetDisplayType(DisplayType::Flat);
    Frame();
    EXPECT_TRUE(generator->Enabled());
    EXPECT_EQ(renderer->GetMesh(), generator->TargetMesh()) << "the generated quad replaces the template's mesh";
    EXPECT_EQ(collider->SharedMesh(), generator->TargetMesh());
    // Holding the pointer lets the check below tell a mesh rebuilt in place from a new object,
    // which the collider would otherwise have to be given again.
    const auto quad = renderer->GetMesh();
    display->SetStereoPacking(Vesk::Data::StereoPacking::TopBottom);
    Frame();
    EXPECT_EQ(surface->StereoPacking(), Vesk::Data::StereoPacking::TopBottom);
    EXPECT_EQ(renderer->GetMesh(), quad) << "regenerated in place";
}

TEST_F(DisplayConfiguratorTest, VrModeUsesTheTemplatesPoseAndLeavingItRefits) {
    display->SetDisplayType(DisplayType::Curved);
    // The flag is set before the event is sent, so a handler that reads the model during the
    // dispatch already sees the new mode. The same order is kept on the way out.
    view->IsVrMode = true;
    Bus().Dispatch(Vesk::Events::EnterVrMode{});
    Frame();
    EXPECT_EQ(DisplayPosition(), Vec3(0, 1, 2));
    view->IsVrMode = false;
    Bus().Dispatch(Vesk::Events::VrModeClosed{});
    Frame();
    EXPECT_NEAR(DisplayPosition().z, 6.075, 0.001);
}

TEST_F(DisplayConfiguratorTest, SurfaceIsShownWhileTheDisplayIsEnabled) {
    display->SetDisplayType(DisplayType::D360);
    display->IsDisplayEnabled = true;
    Frame();
    EXPECT_TRUE(surface->Visible());
    display->IsDisplayEnabled = false;
    Frame();
    EXPECT_FALSE(surface->Visible());
}

} // namespace
