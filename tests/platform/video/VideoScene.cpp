/*
 * Builds a small scene with a camera and a screen that shows the decoder's picture, and runs it
 * frame by frame for the tests. Each step moves a manual clock on and ticks the scene, which draws
 * if something changed. Until, RunFor and At all go through that step, so events and pictures
 * advance only while one of them runs. Without a graphics context there is no scene, and a step
 * just runs the main thread's queue.
 */
#include "VideoScene.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/render/GraphicsLimits.h"

#include <cmath>
#include <thread>

using namespace Platform;

namespace {

// The surface the later app shader stands for: planes to RGB by the binding's rows.
constexpr const char* TestSurfaceShader = R"(
uniform mat4 objectToClip;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ScaleOffset;
uniform sampler2D _ChromaTex;
uniform sampler2D _ChromaVTex;
uniform vec4 _YuvToRed;
uniform vec4 _YuvToGreen;
uniform vec4 _YuvToBlue;
uniform float Stereo;
#ifdef VERTEX
in vec3 position;
in vec2 uv;
out vec2 coordinate;
void main() {
    gl_Position = objectToClip * vec4(position, 1.0);
    coordinate = TextureCoordinate(uv, _MainTex_ScaleOffset);
}
#else
in vec2 coordinate;
out vec4 colour;
float Sample(sampler2D plane, vec2 at) {
#ifdef YUV_16BIT
    return dot(texture(plane, at).rg, vec2(255.0, 65280.0));
#else
    return texture(plane, at).r;
#endif
}
void main() {
    vec3 yuv;
    yuv.x = Sample(_MainTex, coordinate);
#ifdef YUV_INTERLEAVED_CHROMA
    yuv.yz = texture(_ChromaTex, coordinate).rg;
#else
    yuv.y = Sample(_ChromaTex, coordinate);
    yuv.z = Sample(_ChromaVTex, coordinate);
#endif
    vec4 code = vec4(yuv, 1.0);
    colour = vec4(dot(_YuvToRed, code), dot(_YuvToGreen, code), dot(_YuvToBlue, code), 1.0);
}
#endif
)";

// Corners run from the bottom left to the right, up and back, with uv (0, 0) at the bottom left.
// Both triangles wind clockwise with x to the right and y up.
std::shared_ptr<Mesh> MakeQuad(float size) {
    auto mesh = std::make_shared<Mesh>("Screen");
    mesh->SetPositions(
        {{-size / 2, -size / 2, 0}, {size / 2, -size / 2, 0}, {size / 2, size / 2, 0}, {-size / 2, size / 2, 0}});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 3, 1, 1, 3, 2});
    return mesh;
}

} // namespace

VideoScene::VideoScene(VideoDecoderSettings settings, SurfaceShader surface)
    : _decoder(std::make_shared<VideoDecoder>(settings)) {
    // Added before the context is checked, so that events are logged even when there is no scene.
    _decoder->events.Add([this](VideoEventType type, VideoError error) {
        events.emplace_back(type, error);
        if (inCall) eventInsideCall = true;
    });
    // Leaves the scene, screen and binding empty. A caller must look at Error() before using
    // Binding() or SurfaceMaterial(), which dereference them.
    if (!_gl.Error().empty()) return;
    GraphicsLimits::Get();
    _scene.emplace(_clock);
    _renderer.emplace(*_scene);
    _renderer->SetFramebufferSize(Size, Size);
    _scene->AddSystem(FramePhase::Draw, [this] { _renderer->DrawIfChanged(); });
    auto cameraObject = _scene->CreateObject("Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->AddComponent<Camera>();
    // At five units, a field of view of 60 degrees sees this much: the picture fills the view exactly.
    const float seen = 2 * 5 * std::tan(glm::radians(30.0f));
    auto screenObject = _scene->CreateObject("Screen");
    screenObject->GetTransform().SetPosition({0, 0, 5});
    auto material = std::make_shared<Material>(surface == SurfaceShader::Shipped
                                                   ? Shader::Find("MediaSurface")
                                                   : Shader::FromSource("TestSurface", TestSurfaceShader));
    _screen = screenObject->AddComponent<MeshRenderer>(MakeQuad(seen), material);
    _binding = screenObject->AddComponent<VideoMeshBinding>();
    _binding->SetDecoder(_decoder);
    _binding->SetRenderer(_screen);
    _scene->Load();
}

VideoScene::~VideoScene() {
    // Closed first, while the binding and the screen it feeds still exist.
    _decoder->Close();
    _binding.reset();
    _screen.reset();
    _scene.reset(); // the textures go with the scene's objects, before the context
    _renderer.reset();
}

void VideoScene::Step() {
    // A fixed sixtieth of a second per step, however long the step really took.
    _clock.Advance(1.0 / 60);
    if (_scene) {
        _scene->Tick();
    } else {
        MainThreadQueue::Instance().RunPending();
    }
}

// Steps before testing, so at least one frame runs even if the condition already holds. The limit
// is real time, not the manual clock's, and the short sleep leaves other threads time to work.
bool VideoScene::Until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void VideoScene::RunFor(std::chrono::milliseconds span) {
    Until([] { return false; }, span);
}

// Searches the whole log, so an event from an earlier clip counts until the test clears events.
bool VideoScene::Received(VideoEventType type) const {
    for (const auto& [received, error] : events)
        if (received == type) return true;
    return false;
}

VideoScene::Pixel VideoScene::At(float x, float y) {
    // Force a draw of the current picture, whatever changed.
    if (_scene) _scene->RequestRedraw();
    Step();
    // Rows are counted from the bottom, hence 1 - y. With a size of 64, (0.5, 0.5) gives 31.5, cut
    // to pixel (31, 31), and the top left (0, 0) gives pixel (0, 63).
    const auto pixel =
        OffscreenContext::ReadPixel(static_cast<int>(x * (Size - 1)), static_cast<int>((1 - y) * (Size - 1)));
    return {pixel[0], pixel[1], pixel[2]};
}
