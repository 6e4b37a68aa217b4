#pragma once

#include "OffscreenContext.h"
#include "ResidentLibraries.h"

#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiStatistics.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Pixel = std::array<std::uint8_t, 4>;

// A scene drawn for real into an offscreen framebuffer of Width x Height pixels: a camera clearing to a dark
// background, the scene renderer, the UI renderer and one screen-space canvas at a display scale of 1.
class UiScene : public ::testing::Test {
protected:
    static constexpr int Width = 400, Height = 400;
    static constexpr Pixel Background{16, 18, 22, 255};

    void SetUp() override {
        ASSERT_EQ(context.Error(), "") << "no offscreen GLES 3 context";
        Platform::CanvasScaler::SetDisplayScale(1);
        renderer.emplace(scene);
        ui.emplace(scene, *renderer);
        renderer->SetFramebufferSize(Width, Height);
        scene.AddSystem(Platform::FramePhase::Draw, [this] { drew = renderer->DrawIfChanged(); });
        auto cameraObject = scene.CreateObject("Camera");
        cameraObject->SetTag(Platform::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetClearColour({Background[0] / 255.0f, Background[1] / 255.0f, Background[2] / 255.0f, 1});
        canvas = &Platform::UiBuilder::CreateCanvas(scene, "Canvas");
        root = &canvas->Object();
    }
    void TearDown() override {
        ui.reset();
        renderer.reset();
        // The GL driver's caches stay reachable until the process ends, for the leak checker.
        KeepLoadedLibrariesResident();
    }

    // Runs a frame; true when it drew.
    bool Step() {
        clock.Advance(1.0 / 60);
        drew = false;
        scene.Tick();
        return drew;
    }
    static Pixel At(int x, int y) { return OffscreenContext::ReadPixel(x, y); }
    static bool IsBackground(const Pixel& pixel) { return pixel == Background; }

    // The pixels of the framebuffer's area (from its bottom-left corner) whose colour is near `colour`.
    static int CountNear(Pixel colour, int x, int y, int width, int height, int tolerance = 40);
    // All pixels, rows bottom first.
    static std::vector<std::uint8_t> ReadAll();
    // Saves the framebuffer as a PNG when TV_UI_SCREENSHOTS names a folder, for a look by eye.
    static void SaveScreenshot(const std::string& name);

    OffscreenContext context{Width, Height};
    Platform::ManualClock clock;
    Platform::Scene scene{clock};
    std::optional<Platform::SceneRenderer> renderer;
    std::optional<Platform::UiRenderer> ui;
    std::shared_ptr<Platform::Camera> camera;
    Platform::Canvas* canvas = nullptr;
    Platform::GameObject* root = nullptr;
    bool drew = false;
};
