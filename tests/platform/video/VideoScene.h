#pragma once

#include "OffscreenContext.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoMeshBinding.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The surface shader a VideoScene draws with: a test one that converts the planes by the binding's rows, or
// the app's own, which also turns the picture as the binding says.
enum class SurfaceShader { Test, Shipped };

// A scene drawing a decoder's picture through its mesh binding onto a screen that fills a small offscreen
// view exactly, with that surface shader, and a log of the decoder's events.
class VideoScene {
public:
    static constexpr int Size = 64;
    using Pixel = std::array<int, 3>;
    using Report = std::pair<Platform::VideoEventType, Platform::VideoError>;

    explicit VideoScene(Platform::VideoDecoderSettings settings = {}, SurfaceShader surface = SurfaceShader::Test);
    ~VideoScene();

    const std::string& Error() const { return _gl.Error(); }
    Platform::VideoDecoder& Decoder() { return *_decoder; }
    Platform::VideoMeshBinding& Binding() { return *_binding; }
    Platform::Material& SurfaceMaterial() { return *_screen->GetMaterial(); }

    // Runs frames, each drawing what changed, until the condition holds; false after the limit.
    bool Until(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Runs frames for that long, whatever happens.
    void RunFor(std::chrono::milliseconds span);
    bool Received(Platform::VideoEventType type) const;
    bool UntilReceived(Platform::VideoEventType type, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return Until([&] { return Received(type); }, limit);
    }
    // The colour shown at a point of the picture, in fractions of its width and height from its top-left.
    Pixel At(float x, float y);

    std::vector<Report> events;
    // True while the test itself calls the decoder, so that an event arriving from inside a call shows.
    bool inCall = false;
    bool eventInsideCall = false;

private:
    void Step();

    OffscreenContext _gl{Size, Size};
    Platform::ManualClock _clock;
    std::optional<Platform::Scene> _scene;
    std::optional<Platform::SceneRenderer> _renderer;
    std::shared_ptr<Platform::VideoDecoder> _decoder;
    std::shared_ptr<Platform::MeshRenderer> _screen;
    std::shared_ptr<Platform::VideoMeshBinding> _binding;
};

// Tolerance of a colour that went through a lossy encoder and back.
inline bool Near(const VideoScene::Pixel& shown, const VideoScene::Pixel& expected, int tolerance = 10) {
    for (size_t channel = 0; channel < 3; ++channel)
        if (std::abs(shown[channel] - expected[channel]) > tolerance) return false;
    return true;
}
