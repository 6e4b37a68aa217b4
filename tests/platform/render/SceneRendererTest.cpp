#include "OffscreenContext.h"
#include "QuadMesh.h"

#include "platform/base/Log.h"
#include "platform/render/BackgroundGraphics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace Platform;

namespace {

using Pixel = std::array<std::uint8_t, 4>;
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Yellow{255, 255, 0, 255},
    White{255, 255, 255, 255}, Black{0, 0, 0, 255};
constexpr int Size = 64;

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(context.Error(), "") << "no offscreen GLES 3 context";
        renderer.emplace(scene);
        renderer->SetFramebufferSize(Size, Size);
        scene.AddSystem(FramePhase::Draw, [this] { drew = renderer->DrawIfChanged(); });
        auto cameraObject = scene.CreateObject("Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        scene.Load();
    }
    void TearDown() override { renderer.reset(); }

    // Runs a frame; true when it drew.
    bool Step() {
        clock.Advance(1.0 / 60);
        drew = false;
        scene.Tick();
        return drew;
    }
    // A quad, large enough to fill the view, five units in front of the camera.
    std::shared_ptr<MeshRenderer> AddScreen(std::shared_ptr<Material> material, float size = 8) {
        auto object = scene.CreateObject("Screen");
        object->GetTransform().SetPosition({0, 0, 5});
        return object->AddComponent<MeshRenderer>(MakeQuad(size, size), std::move(material));
    }
    static Pixel At(int x, int y) { return OffscreenContext::ReadPixel(x, y); }

    OffscreenContext context{Size, Size};
    ManualClock clock;
    Scene scene{clock};
    std::optional<SceneRenderer> renderer;
    bool drew = false;
    std::shared_ptr<Camera> camera;
};

TEST_F(SceneRendererTest, PictureIsUprightAndUnmirroredAndDrawnOnlyWhenSomethingChanged) {
    // Rows top first: red and green above, blue and yellow below; each row padded to 12 bytes, as decoders do.
    auto texture = std::make_shared<Texture>(2, 2, TextureFormat::Rgba8);
    // clang-format off
    const std::vector<std::uint8_t> quadrants = {
        255, 0, 0, 255,    0, 255, 0, 255,    9, 9, 9, 9,
        0, 0, 255, 255,    255, 255, 0, 255};
    // clang-format on
    texture->Upload(quadrants, 12);
    texture->SetFilter(TextureFilter::Nearest);
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    material->SetTexture(Shader::PropertyToId("_MainTex"), texture);
    AddScreen(material);

    ASSERT_TRUE(Step());
    const int low = Size / 4, high = Size * 3 / 4; // read from the bottom-left corner
    EXPECT_EQ(At(low, high), Red) << "top left";
    EXPECT_EQ(At(high, high), Green) << "top right";
    EXPECT_EQ(At(low, low), Blue) << "bottom left";
    EXPECT_EQ(At(high, low), Yellow) << "bottom right";

    EXPECT_FALSE(Step()) << "nothing changed";
    EXPECT_FALSE(Step());

    const std::vector<std::uint8_t> white = {255, 255, 255, 255};
    texture->Update(1, 0, 1, 1, white); // the top-right texel
    ASSERT_TRUE(Step()) << "a texture update redraws";
    EXPECT_EQ(At(high, high), White);
    EXPECT_EQ(At(low, high), Red);

    material->SetTextureOffset(Shader::PropertyToId("_MainTex"), {0.5f, 0});
    ASSERT_TRUE(Step()) << "a material change redraws";
    EXPECT_EQ(At(low, high), White) << "the offset moves the right half of the picture to the left";

    renderer->SetFramebufferSize(Size / 2, Size / 2);
    EXPECT_TRUE(Step()) << "a resize redraws";
    EXPECT_FALSE(Step());
    camera->SetFieldOfView(40);
    EXPECT_TRUE(Step()) << "a camera change redraws";
}

TEST_F(SceneRendererTest, KeywordsSelectVariantsAndABrokenShaderIsLoggedAndDrawsNothing) {
    auto shader = Shader::FromSource("Switch", R"(
uniform mat4 objectToClip;
uniform float _Level; // default 0.5
#ifdef VERTEX
in vec3 position;
void main() { gl_Position = objectToClip * vec4(position, 1.0); }
#else
out vec4 colour;
void main() {
#if defined(MAKE_GREEN)
    colour = vec4(0.0, _Level, 0.0, 1.0);
#else
    colour = vec4(_Level, 0.0, 0.0, 1.0);
#endif
}
#endif
)");
    EXPECT_EQ(shader->Keywords(), (std::set<std::string, std::less<>>{"MAKE_GREEN"}));
    auto material = std::make_shared<Material>(shader);
    auto screen = AddScreen(material);
    const int middle = Size / 2;

    ASSERT_TRUE(Step());
    EXPECT_EQ(At(middle, middle), (Pixel{128, 0, 0, 255})) << "the declared default";
    screen->GetMaterial()->EnableKeyword("MAKE_GREEN");
    screen->GetMaterial()->SetFloat(Shader::PropertyToId("_Level"), 1);
    ASSERT_TRUE(Step());
    EXPECT_EQ(At(middle, middle), Green);
    EXPECT_FALSE(material->IsKeywordEnabled("MAKE_GREEN")) << "the renderer's instance is its own";

    std::vector<std::string> errors;
    Log::ListenerScope listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    screen->SetSharedMaterial(std::make_shared<Material>(Shader::FromSource("Broken", "void main() { oops }")));
    ASSERT_TRUE(Step());
    EXPECT_EQ(At(middle, middle), Black) << "only the clear colour";
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Broken"), std::string::npos) << errors[0];
    const size_t logged = errors.size();
    camera->SetDepth(1);
    ASSERT_TRUE(Step());
    EXPECT_EQ(errors.size(), logged) << "a failed variant is not compiled again";
}

TEST_F(SceneRendererTest, CamerasDrawInDepthOrderIntoTheirViewportsWithTheirLayers) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    const int colour = Shader::PropertyToId("_Color");
    material->SetColour(colour, {0, 0, 1, 1});
    AddScreen(material)->Object().SetLayer(3);

    // The right half, cleared yellow, without layer 3.
    auto overlay = scene.CreateObject("Overlay")->AddComponent<Camera>();
    overlay->SetDepth(1);
    overlay->SetViewportRect({0.5f, 0, 0.5f, 1});
    overlay->SetClearColour({1, 1, 0, 1});
    overlay->SetCullingMask(~(1u << 3));
    ASSERT_TRUE(Step());
    EXPECT_EQ(At(Size / 4, Size / 2), Blue);
    EXPECT_EQ(At(Size * 3 / 4, Size / 2), Yellow);
    EXPECT_FLOAT_EQ(overlay->Aspect(), 0.5f) << "from its viewport";

    overlay->SetDepth(-1);
    ASSERT_TRUE(Step());
    EXPECT_EQ(At(Size * 3 / 4, Size / 2), Blue) << "the main camera now draws last, over the whole view";

    camera->SetCullingMask(~(1u << 3));
    ASSERT_TRUE(Step());
    EXPECT_EQ(At(Size / 4, Size / 2), Black);
}

// A closed box of the given half side about its object's origin, corners shared between faces.
std::shared_ptr<Mesh> MakeBox(float half) {
    auto mesh = std::make_shared<Mesh>("Box");
    std::vector<Vec3> corners;
    corners.reserve(8);
    for (int corner = 0; corner < 8; ++corner)
        corners.emplace_back(corner & 1 ? half : -half, corner & 2 ? half : -half, corner & 4 ? half : -half);
    mesh->SetPositions(corners);
    mesh->SetTriangles(
        {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 3, 7, 6});
    return mesh;
}

TEST_F(SceneRendererTest, ABackdropIsDrawnBehindEverythingAndCoversTheClearColourOnlyAroundTheCamera) {
    const int colour = Shader::PropertyToId("_Color");
    auto around = std::make_shared<Material>(Shader::Find("Unlit"));
    around->SetColour(colour, {0, 1, 0, 1});
    around->SetCulling(CullMode::Off);
    around->SetDepth(DepthRole::Backdrop);
    // Beyond the backdrop's far side, and still in front of it; drawn before it in the scene's order.
    auto nearMaterial = std::make_shared<Material>(Shader::Find("Unlit"));
    nearMaterial->SetColour(colour, {0, 0, 1, 1});
    auto screen = scene.CreateObject("Screen");
    screen->GetTransform().SetPosition({0, 0, 15});
    screen->AddComponent<MeshRenderer>(MakeQuad(4, 4), nearMaterial);
    scene.CreateObject("Backdrop")->AddComponent<MeshRenderer>(MakeBox(10), around);
    camera->SetClearColour({1, 0, 0, 1});

    struct Case {
        const char* where;
        Vec3 cameraAt;
        Pixel middle, corner;
    };
    const Case cases[] = {
        {"inside: the backdrop everywhere", {0, 0, 0}, Blue, Green},
        {"outside: the box in the middle, the clear colour around it", {0, 0, -60}, Blue, Red},
        {"inside again", {0, 0, 2}, Blue, Green},
    };
    for (const Case& shot : cases) {
        SCOPED_TRACE(shot.where);
        camera->GetTransform().SetPosition(shot.cameraAt);
        ASSERT_TRUE(Step());
        EXPECT_EQ(At(Size / 2, Size / 2), shot.middle);
        EXPECT_EQ(At(1, 1), shot.corner);
        EXPECT_EQ(At(Size - 2, Size - 2), shot.corner);
    }
}

// Runs each job at once on the test's own context; its `done` waits for RunDone, as on the main thread's queue.
class ImmediateGraphics : public IBackgroundGraphics {
public:
    void Post(std::function<void()> job, std::function<void()> done) override {
        ++posted;
        job();
        _done.push_back(std::move(done));
    }
    void RunDone() {
        for (auto& done : std::exchange(_done, {})) done();
    }
    int posted = 0;

private:
    std::vector<std::function<void()>> _done;
};

TEST_F(SceneRendererTest, AVariantIsWarmedUpOnceOnTheCompilingContextAndThenDrawsAsAnyOther) {
    ImmediateGraphics compiler;
    BackgroundGraphics::Install(nullptr, &compiler);
    auto shader = Shader::FromSource("Warm", R"(
uniform mat4 objectToClip;
uniform sampler2D _MainTex;
#ifdef VERTEX
in vec3 position;
in vec2 uv;
out vec2 at;
void main() { at = uv; gl_Position = objectToClip * vec4(position, 1.0); }
#else
in vec2 at;
out vec4 colour;
void main() {
#ifdef SWAPPED
    colour = texture(_MainTex, at).bgra;
#else
    colour = texture(_MainTex, at);
#endif
}
#endif
)");
    auto texture = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8);
    texture->Upload(std::vector<std::uint8_t>{0, 0, 255, 255});
    auto material = std::make_shared<Material>(shader);
    material->SetTexture(Shader::PropertyToId("_MainTex"), texture);
    material->SetCulling(CullMode::Off);
    material->SetDepth(DepthRole::Backdrop);

    SceneRenderer::WarmUp(*material);
    SceneRenderer::WarmUp(*material);
    material->EnableKeyword("NOT_TESTED");
    SceneRenderer::WarmUp(*material);
    EXPECT_EQ(compiler.posted, 1) << "once for each variant; a keyword the shader does not test makes none";
    Material swapped(*material);
    swapped.EnableKeyword("SWAPPED");
    SceneRenderer::WarmUp(swapped);
    EXPECT_EQ(compiler.posted, 2);

    AddScreen(material);
    ASSERT_TRUE(Step());
    EXPECT_EQ(At(Size / 2, Size / 2), Blue) << "the frame after the warm-up draws as it would without one";
    compiler.RunDone();
    SceneRenderer::WarmUp(swapped);
    EXPECT_EQ(compiler.posted, 3) << "a warm-up that has told its end is no longer under way";
    compiler.RunDone();
    BackgroundGraphics::Install(nullptr);
}

} // namespace
