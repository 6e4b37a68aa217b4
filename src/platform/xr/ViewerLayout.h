#pragma once

#include "platform/base/Math.h"
#include "platform/xr/LensModel.h"
#include "platform/xr/ViewerProfile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Platform {

enum class Eye { Left, Right };

// Whether the picture is drawn turned a quarter anticlockwise, for an upright screen that cannot rotate while
// the phone lies sideways in the viewer.
enum class OutputTurn { None, Quarter };

// The screen a viewer holds, as the framebuffer sees it.
struct ViewerScreen {
    int widthPixels = 0;
    int heightPixels = 0;
    // The size of a pixel; 0 when the platform does not know it.
    float metresPerPixel = 0;
    OutputTurn turn = OutputTurn::None;
};

// One eye's share of the screen and its view through the lens.
struct EyeView {
    Rect viewport;      // of the framebuffer, in fractions of its size, as Camera::SetViewportRect takes it
    Vec4 tangents;      // the view's edges as tangents of their angles: left, right, bottom, top
    Vec2 lensCentre{0}; // on the screen, in metres from its bottom-left corner, as the viewer holds it
    float offset = 0;   // the eye's sideways place in the head, in metres (negative: to the left)
};

// The vertices that draw the eyes' pictures pre-distorted over the screen: a grid over each eye's half, each
// vertex with its place in clip space, where it samples a copy of the framebuffer, and where that lies in the
// eye's own picture (0..1 both ways; outside that the eye sees nothing there, and the pass draws black).
struct DistortionMesh {
    struct Vertex {
        Vec2 position;
        Vec2 source;
        Vec2 picture;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Where each eye's picture goes and what it shows, for one viewer profile on one screen. A screen of unknown
// size, or one too large to fit a viewer, is taken for a 6-inch phone. Any thread.
class ViewerLayout {
public:
    static constexpr float FallbackDiagonalMetres = 6 * 0.0254f;
    static constexpr float LargestViewerDiagonalMetres = 7.5f * 0.0254f;

    ViewerLayout(const ViewerProfile& profile, const ViewerScreen& screen);

    const EyeView& View(Eye eye) const { return _eyes[static_cast<int>(eye)]; }
    const LensModel& Lens() const { return _lens; }
    OutputTurn Turn() const { return _turn; }
    // The eye's off-centre projection between the clip planes (world units), turned with the output.
    Mat4 Projection(Eye eye, float nearClip, float farClip) const;
    float MetresPerPixel() const { return _metresPerPixel; }
    // The screen as the viewer holds it (its long side across), in metres.
    Vec2 ScreenSize() const { return _screenSize; }

    // A point of the screen as the viewer holds it (metres from its bottom-left corner) in the framebuffer, in
    // fractions of its size from its bottom-left corner.
    Vec2 ScreenToFramebuffer(Vec2 metres) const;
    // Where a point of the screen samples the eye's picture, 0..1 across that eye's viewport.
    Vec2 ScreenToEyePicture(Eye eye, Vec2 metres) const;
    DistortionMesh BuildMesh(int columns = 40, int rows = 40) const;

private:
    EyeView Build(Eye eye, const ViewerProfile& profile) const;

    LensModel _lens;
    OutputTurn _turn;
    float _metresPerPixel = 0;
    Vec2 _screenSize{0};
    float _screenToLens = 0;
    std::array<EyeView, 2> _eyes;
};

} // namespace Platform
