#include "RunningApp.h"

#include "core/models/CameraModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/PreferencesModel.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "viewing/camera/DisplayHandle.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

using namespace Platform;

namespace {

// The panorama the journeys look around in, 0.5° a pixel: about the horizon a red stripe straight ahead, green 30°
// to the right and blue 30° to the left; thin grey meridians every 30° and parallels every 20°; a pale sky above
// the horizon and dark ground below it. Rows top first.
constexpr int PanoramaWidth = 720, PanoramaHeight = 360;
using Rgb = std::array<std::uint8_t, 3>;

Rgb PanoramaColour(float longitude, float latitude) {
    const auto near = [](float value, float target, float width) { return std::abs(value - target) <= width; };
    if (near(latitude, 0, 15) && near(longitude, 0, 5)) return {220, 30, 30};
    if (near(latitude, 0, 15) && near(longitude, 30, 5)) return {30, 200, 40};
    if (near(latitude, 0, 15) && near(longitude, -30, 5)) return {40, 60, 230};
    if (near(std::fmod(longitude + 360, 30.0f), 0, 0.5f) || near(std::fmod(latitude + 100, 20.0f), 0, 0.5f))
        return {150, 150, 150};
    return latitude > 0 ? Rgb{90, 110, 130} : Rgb{60, 45, 30};
}

std::shared_ptr<Texture> MakePanorama() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(PanoramaWidth * PanoramaHeight * 4);
    for (int row = 0; row < PanoramaHeight; ++row)
        for (int column = 0; column < PanoramaWidth; ++column) {
            const float longitude = (column + 0.5f) * 0.5f - 180, latitude = 90 - (row + 0.5f) * 0.5f;
            const Rgb colour = PanoramaColour(longitude, latitude);
            pixels.insert(pixels.end(), {colour[0], colour[1], colour[2], 255});
        }
    auto texture = std::make_shared<Texture>(PanoramaWidth, PanoramaHeight, TextureFormat::Rgba8);
    texture->Upload(pixels, PanoramaWidth * 4);
    return texture;
}

// An inside-out sphere of radius 10 whose texture's middle lies straight ahead, its right to the right.
std::shared_ptr<Mesh> MakeSphere() {
    constexpr int Columns = 72, Rows = 36;
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int row = 0; row <= Rows; ++row)
        for (int column = 0; column <= Columns; ++column) {
            const float u = static_cast<float>(column) / Columns, v = static_cast<float>(row) / Rows;
            const float longitude = (u - 0.5f) * 2 * std::numbers::pi_v<float>;
            const float latitude = (v - 0.5f) * std::numbers::pi_v<float>;
            positions.push_back(10.0f * Vec3(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                             std::cos(latitude) * std::cos(longitude)));
            uvs.emplace_back(u, v);
        }
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const auto at = [](int r, int c) { return static_cast<std::uint32_t>(r * (Columns + 1) + c); };
            triangles.insert(triangles.end(), {at(row, column), at(row + 1, column), at(row, column + 1),
                                               at(row, column + 1), at(row + 1, column), at(row + 1, column + 1)});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// The app with the panorama on its display object, where the display surfaces go, in a window of the given size.
class LookAround : public testing::Test {
protected:
    void Start(Extent size) {
        app.emplace(App::LaunchSettings{}, std::function<void(Wendle::DI::Injector&)>{}, size);
        _size = size;
        auto material = std::make_shared<Material>(Shader::Find("Unlit"));
        material->SetTexture(Shader::PropertyToId("_MainTex"), MakePanorama());
        material->SetCulling(CullMode::Off);
        GameObject& display = app->Host().GetScene().FindObjectOfType<DisplayHandle>()->Object();
        display.AddChild("Panorama")->AddComponent<MeshRenderer>(MakeSphere(), material);
        // The player's screen, as when a medium plays: home no longer stands in front of the picture.
        app->Emit(Vesk::Models::PlayerModel::PlaybackSuccess{});
        Steps(3);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) app->Host().Step();
    }
    void Post(InputEvent event) { app->Host().Inject(std::move(event)); }
    // The mouse pressed at `from`, moved by `step` a frame for `steps` frames, held still and let go: a drag that
    // leaves nothing to coast on.
    void MouseDrag(Vec2 from, Vec2 step, int steps) {
        Post(MouseMoveEvent{from});
        Post(MouseButtonEvent{MouseButton::Primary, PressAction::Press});
        Steps(1);
        for (int i = 1; i <= steps; ++i) {
            Post(MouseMoveEvent{from + step * static_cast<float>(i)});
            Steps(1);
        }
        Steps(5);
        Post(MouseButtonEvent{MouseButton::Primary, PressAction::Release});
        Steps(2);
    }

    // The colour in the middle of the window.
    Rgb Centre() {
        const auto pixel = app->Host().ReadPixels().At(_size.width / 2, _size.height / 2);
        return {pixel[0], pixel[1], pixel[2]};
    }
    static bool Mostly(Rgb colour, int channel) {
        return colour[static_cast<size_t>(channel)] > 150 && colour[static_cast<size_t>((channel + 1) % 3)] < 100 &&
               colour[static_cast<size_t>((channel + 2) % 3)] < 100;
    }

    // A PNG of the window into the folder TV_SCREENSHOTS names, for a look by eye.
    void Screenshot(const std::string& name) {
        const char* folder = std::getenv("TV_SCREENSHOTS");
        if (!folder) return;
        const FramePixels frame = app->Host().ReadPixels();
        GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, frame.size.width, frame.size.height);
        const int stride = gdk_pixbuf_get_rowstride(picture);
        guchar* to = gdk_pixbuf_get_pixels(picture);
        for (int y = 0; y < frame.size.height; ++y)
            for (int x = 0; x < frame.size.width; ++x) {
                const auto pixel = frame.At(x, y);
                std::copy(pixel.begin(), pixel.end(), to + y * stride + x * 4);
            }
        gdk_pixbuf_save(picture, (std::string(folder) + "/" + name + ".png").c_str(), "png", nullptr, nullptr);
        g_object_unref(picture);
    }

    std::optional<RunningApp> app;

private:
    Extent _size{};
};

TEST_F(LookAround, OnAPhoneADragPansTheViewAndAPinchZooms) {
    Start({360, 640});
    EXPECT_TRUE(Mostly(Centre(), 0)) << "straight ahead: the red stripe";
    Screenshot("look-phone-start");

    // 120 px to the right turn the view 30° to the right: the picture moves against the finger, the green stripe
    // comes to the middle.
    MouseDrag({100, 320}, {10, 0}, 12);
    EXPECT_TRUE(Mostly(Centre(), 1)) << "30° right: green";
    Screenshot("look-phone-dragged-right");

    // Up by 120 px: the view tilts 30° up, into the sky.
    MouseDrag({180, 200}, {0, 10}, 12);
    const Rgb up = Centre();
    EXPECT_TRUE(up[2] > 120 && up[2] > up[0]) << "the sky, not the ground";
    Screenshot("look-phone-dragged-up");

    // A pinch with the Control key around (50, 50): 100 px wider, 37.5° of field of view less.
    Post(KeyEvent{KeyCode::LeftControl, KeyAction::Press});
    MouseDrag({150, 50}, {10, 0}, 10);
    Post(KeyEvent{KeyCode::LeftControl, KeyAction::Release});
    Steps(1);
    EXPECT_FLOAT_EQ(app->Get<Vesk::Models::CameraModel>()->FovCurrent, 52.5f);
    Screenshot("look-phone-pinched");
}

TEST_F(LookAround, OnADesktopTheInvertedDragMovesThePictureWithTheFinger) {
    Start({1280, 720});
    app->Get<Vesk::Models::PreferencesModel>()->SetInvertDragX(true);
    MouseDrag({400, 360}, {10, 0}, 12);
    EXPECT_TRUE(Mostly(Centre(), 2)) << "the picture followed the finger: the blue stripe from the left";
    Screenshot("look-desktop-inverted-dragged-right");
}

} // namespace
