// The surface shader shows each eye its half of a stereo picture only where stereo viewing is on, and the left
// eye's everywhere else: drawn for real, by a left and a right camera side by side.

#include "OffscreenContext.h"

#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "viewing/display/CurvedMeshGenerator.h"
#include "viewing/display/MediaSurface.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Each eye gets half the width, a square view of 32 x 32 pixels.
constexpr int Width = 64;
constexpr int Height = 32;

// Renders a real scene offscreen: a left and a right camera look at one MediaSurface, and a pixel
// from the middle of each half tells which half of the stereo picture that eye was shown.
class StereoEyeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(gl.Error(), "");
        // The renderer is built only after the context is known to work, and the Draw system below
        // dereferences it on each tick.
        renderer.emplace(scene);
        renderer->SetFramebufferSize(Width, Height);
        scene.AddSystem(Platform::FramePhase::Draw, [this] { renderer->DrawIfChanged(); });
        for (const Platform::ViewEye eye : {Platform::ViewEye::Left, Platform::ViewEye::Right}) {
            auto camera = scene.CreateObject("Eye")->AddComponent<Platform::Camera>();
            camera->SetViewportRect({eye == Platform::ViewEye::Left ? 0.0f : 0.5f, 0, 0.5f, 1});
            camera->SetEye(eye);
            // The left camera draws first and clears the colour. The right one clears only the
            // depth, so it cannot wipe out the picture already drawn for the left eye.
            camera->SetDepth(eye == Platform::ViewEye::Left ? 0.0f : 1.0f);
            camera->SetClear(eye == Platform::ViewEye::Left ? Platform::CameraClear::Colour
                                                            : Platform::CameraClear::Depth);
        }
        auto display = scene.CreateObject("Display");
        display->GetTransform().SetPosition({0, 0, 1});
        auto mesh = display->AddComponent<Platform::MeshRenderer>();
        surface = display->AddComponent<MediaSurface>();
        surface->targetRenderer = mesh;
        surface->UseMaterial(std::make_shared<Platform::Material>(Platform::Shader::Find("MediaSurface")));
        auto screen = display->AddComponent<CurvedMeshGenerator>();
        screen->meshFilter = mesh;
        // At one unit from the cameras an 8 x 8 screen reaches four units to each side, so the
        // middle of either view falls on it.
        screen->width = screen->height = 8;
        screen->ReGenerate();
        scene.Load();
    }
    // The left eye's half red, the right eye's blue: one above the other, or side by side.
    void ShowPicture(Vesk::Data::StereoPacking packing) {
        const bool above = packing == Vesk::Data::StereoPacking::TopBottom;
        auto picture =
            std::make_shared<Platform::Texture>(above ? 1 : 2, above ? 2 : 1, Platform::TextureFormat::Rgba8);
        // Red then blue serves both layouts: in a 1 x 2 texture they are the first and second row,
        // in a 2 x 1 texture the left and right column.
        const std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 0, 255, 255};
        picture->Upload(pixels);
        surface->SetCurrentTexture(picture);
        surface->SetStereoPacking(packing);
    }
    // The renderer goes before the scene it refers to. No tick may follow, since the Draw system
    // would then dereference an empty optional.
    void TearDown() override { renderer.reset(); }

    // Steps two frames, so that a change which the surface applies one step late is drawn too,
    // then reads the pixels at (16, 16) and (48, 16). The red half has 255 in its red channel and
    // the blue half 0, so 128 separates them clearly.
    std::array<bool, 2> RedInEachEye() {
        for (int frame = 0; frame < 2; ++frame) {
            clock.Advance(1.0 / 60);
            scene.Tick();
        }
        return {OffscreenContext::ReadPixel(Width / 4, Height / 2)[0] > 128,
                OffscreenContext::ReadPixel(3 * Width / 4, Height / 2)[0] > 128};
    }

    OffscreenContext gl{Width, Height};
    Platform::ManualClock clock;
    Platform::Scene scene{clock};
    std::optional<Platform::SceneRenderer> renderer;
    std::shared_ptr<MediaSurface> surface;
};

TEST_F(StereoEyeTest, EachEyeSeesItsHalfOnlyWithStereoOn) {
    for (const auto packing : {Vesk::Data::StereoPacking::TopBottom, Vesk::Data::StereoPacking::LeftRight}) {
        SCOPED_TRACE(packing == Vesk::Data::StereoPacking::TopBottom ? "top-bottom" : "left-right");
        ShowPicture(packing);
        // With stereo on only the left eye sees red. With it off both do, which shows that the
        // right eye falls back to the left eye's half and not to the whole picture.
        surface->SetStereoEnabled(true);
        EXPECT_EQ(RedInEachEye(), (std::array<bool, 2>{true, false}));
        surface->SetStereoEnabled(false);
        EXPECT_EQ(RedInEachEye(), (std::array<bool, 2>{true, true}));
    }
}

} // namespace
