#include "OffscreenContext.h"
#include "QuadMesh.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Shader.h"
#include "platform/xr/LensCompositor.h"
#include "platform/xr/StereoRig.h"
#include "platform/xr/ViewerControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Platform;

namespace {

constexpr int Width = 240, Height = 120;

// A head camera in a scene drawn for real, with a thin red post close in front and a thin green one far off on
// the layer that lies at infinity.
class StereoRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(context.Error(), "") << "no offscreen GLES 3 context";
        renderer.emplace(scene);
        renderer->SetFramebufferSize(Width, Height);
        scene.AddSystem(FramePhase::Draw, [this] { renderer->DrawIfChanged(); });
        head = scene.CreateObject("Head");
        head->SetTag(Camera::MainCameraTag);
        headCamera = head->AddComponent<Camera>();
        AddPost({1, 0, 0, 1}, 0.5f, 0.01f, 0);
        AddPost({0, 1, 0, 1}, 50, 2, StereoRig::InfinityLayer);
        scene.Load();
        Camera::SetTargetSize(Width, Height);
        layout = std::make_shared<const ViewerLayout>(ViewerProfile::BuiltIn(),
                                                      ViewerScreen{.widthPixels = Width, .heightPixels = Height});
    }
    void TearDown() override {
        compositor.reset();
        renderer.reset();
    }

    void AddPost(Colour colour, float distance, float width, int layer) {
        auto object = scene.CreateObject("Post");
        object->SetLayer(layer);
        object->GetTransform().SetPosition({0, 0, distance});
        auto material = std::make_shared<Material>(Shader::Find("Unlit"));
        material->SetColour(Shader::PropertyToId("_Color"), colour);
        object->AddComponent<MeshRenderer>(MakeQuad(width, distance * 4), material);
    }
    void Step() {
        clock.Advance(1.0 / 60);
        scene.Tick();
    }
    // The middle column of a colour along the framebuffer's middle row, within [from, to); -1 when absent.
    static float Column(int channel, int from, int to) {
        float sum = 0;
        int count = 0;
        for (int x = from; x < to; ++x) {
            const auto pixel = OffscreenContext::ReadPixel(x, Height / 2);
            if (pixel[channel] > 128 && pixel[(channel + 1) % 3] < 100) {
                sum += static_cast<float>(x);
                ++count;
            }
        }
        return count ? sum / static_cast<float>(count) : -1;
    }

    // Square, so that an upright framebuffer fits in it as well.
    OffscreenContext context{Width, Width};
    ManualClock clock;
    Scene scene{clock};
    std::optional<SceneRenderer> renderer;
    std::optional<LensCompositor> compositor;
    std::shared_ptr<GameObject> head;
    std::shared_ptr<Camera> headCamera;
    std::shared_ptr<const ViewerLayout> layout;
};

TEST_F(StereoRigTest, EachEyeDrawsItsHalfFromItsOwnPlaceAndInfinityShowsNoParallax) {
    auto rig = head->AddComponent<StereoRig>(layout);
    Step();
    const float separation = ViewerProfile::BuiltIn().interLens;
    for (Eye eye : {Eye::Left, Eye::Right}) {
        Camera* nearEye = rig->EyeCamera(eye, StereoRig::Depth::Near);
        Camera* farEye = rig->EyeCamera(eye, StereoRig::Depth::Infinity);
        ASSERT_TRUE(nearEye && farEye);
        EXPECT_EQ(nearEye->ViewportRect(), layout->View(eye).viewport);
        EXPECT_EQ(farEye->ViewportRect(), layout->View(eye).viewport);
        EXPECT_FLOAT_EQ(nearEye->GetTransform().Position().x, (eye == Eye::Left ? -0.5f : 0.5f) * separation);
        EXPECT_EQ(farEye->GetTransform().Position(), Vec3(0));
    }
    // Each eye sees the close post off to the side of the far one, the left eye to its right.
    const float leftRed = Column(0, 0, Width / 2), leftGreen = Column(1, 0, Width / 2);
    const float rightRed = Column(0, Width / 2, Width), rightGreen = Column(1, Width / 2, Width);
    ASSERT_GE(leftRed, 0);
    ASSERT_GE(leftGreen, 0);
    ASSERT_GE(rightRed, 0);
    ASSERT_GE(rightGreen, 0);
    EXPECT_GT(leftRed - leftGreen, 3) << "left eye";
    EXPECT_LT(rightRed - rightGreen, -3) << "right eye";
    EXPECT_EQ(headCamera->CullingMask(), 0u) << "the head draws nothing of its own";

    // The eyes turn with the head: after a quarter turn right, the left eye sits in front of the head's place.
    head->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(rig->EyeCamera(Eye::Left, StereoRig::Depth::Near)->GetTransform().Position().z, 0.5f * separation,
                1e-5f);

    rig->SetEnabled(false);
    EXPECT_EQ(headCamera->CullingMask(), ~0u);
    EXPECT_EQ(headCamera->Clear(), CameraClear::Colour);
    EXPECT_FALSE(rig->EyeCamera(Eye::Left, StereoRig::Depth::Near)->IsActiveAndEnabled());
}

TEST_F(StereoRigTest, TheCompositorDrawsTheEyesThroughTheLensesWithTheButtonsInTheCorners) {
    auto rig = head->AddComponent<StereoRig>(layout);
    compositor.emplace(*renderer);
    compositor->SetActive(true);
    int prepared = 0;
    Vec2 preparedSize(0);
    compositor->beforeDraw.Add([&](int width, int height) {
        preparedSize = {width, height};
        ++prepared;
    });
    struct Case {
        const char* name;
        int width, height;
        OutputTurn turn;
    };
    for (const Case& c :
         {Case{"landscape", Width, Height, OutputTurn::None}, Case{"upright", Height, Width, OutputTurn::Quarter}}) {
        SCOPED_TRACE(c.name);
        renderer->SetFramebufferSize(c.width, c.height);
        const auto screen = std::make_shared<const ViewerLayout>(
            ViewerProfile::BuiltIn(), ViewerScreen{.widthPixels = c.width, .heightPixels = c.height, .turn = c.turn});
        rig->SetLayout(screen);
        compositor->SetLayout(screen);
        Step();
        EXPECT_EQ(preparedSize, Vec2(c.width, c.height));
        const Vec2 size(c.width, c.height);
        const auto at = [&](Vec2 held) {
            const Vec2 pixel = screen->ScreenToFramebuffer(held) * size;
            return OffscreenContext::ReadPixel(std::clamp(static_cast<int>(pixel.x), 0, c.width - 1),
                                               std::clamp(static_cast<int>(pixel.y), 0, c.height - 1));
        };
        // The far post still stands where each lens centre looks: straight ahead, at infinity.
        for (Eye eye : {Eye::Left, Eye::Right})
            EXPECT_GT(at(screen->View(eye).lensCentre)[1], 200)
                << (eye == Eye::Left ? "left" : "right") << " lens centre";
        // The picture is pulled in towards the lens: the outer bottom corners show nothing.
        const Vec2 held = screen->ScreenSize();
        EXPECT_EQ(at({0, 0}), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
        EXPECT_EQ(at({held.x * 0.999f, 0}), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
        const ViewerControls controls(c.width, c.height, c.turn);
        // The cross is lit where its strokes meet; the gear around its hole.
        const auto lit = [](Rect button, float right) {
            return OffscreenContext::ReadPixel(static_cast<int>(button.x + button.width * (0.5f + right)),
                                               static_cast<int>(button.y + button.height / 2))[0];
        };
        EXPECT_GT(lit(controls.CloseButton(), 0), 150);
        EXPECT_GT(lit(controls.SettingsButton(), 0.13f), 150);
        EXPECT_LT(lit(controls.SettingsButton(), 0), 60) << "the gear's hole";
    }
    compositor->SetActive(false);
    const int before = prepared;
    Step();
    EXPECT_EQ(prepared, before) << "an inactive compositor is no longer part of the frame";
}

} // namespace
