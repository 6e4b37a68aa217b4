/*
 * Works out in metres how the lenses sit over the screen, and from that each eye's viewport, view
 * edges and pre-distorted mesh. The constructor settles the screen's size first, and everything
 * later reads the results without changing them. Geometry is computed as the viewer holds the
 * screen; the quarter turn is applied last, on the way to the framebuffer.
 */
#include "platform/xr/ViewerLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {
namespace {

// The strip of the phone between the tray and the screen's edge.
constexpr float BezelMetres = 0.003f;

float Tangent(float degrees) { return std::tan(glm::radians(degrees)); }

} // namespace

ViewerLayout::ViewerLayout(const ViewerProfile& profile, const ViewerScreen& screen)
    : _lens(profile.distortion), _turn(screen.turn), _screenToLens(profile.screenToLens) {
    const bool turned = screen.turn == OutputTurn::Quarter;
    const float across = static_cast<float>(std::max(1, turned ? screen.heightPixels : screen.widthPixels));
    const float down = static_cast<float>(std::max(1, turned ? screen.widthPixels : screen.heightPixels));
    const float diagonalPixels = std::hypot(across, down);
    _metresPerPixel = screen.metresPerPixel;
    // The negated comparison catches NaN as well as zero and negative sizes. A 2400 x 1080 screen
    // of unknown size has a diagonal of about 2632 pixels, so a pixel becomes 0.1524 / 2632, or
    // about 0.000058 m.
    if (!(_metresPerPixel > 0) || !std::isfinite(_metresPerPixel) ||
        diagonalPixels * _metresPerPixel > LargestViewerDiagonalMetres)
        _metresPerPixel = FallbackDiagonalMetres / diagonalPixels;
    _screenSize = {across * _metresPerPixel, down * _metresPerPixel};
    // Build reads _screenSize, _lens and _screenToLens, so it can only run once these are set.
    _eyes = {Build(Eye::Left, profile), Build(Eye::Right, profile)};
}

EyeView ViewerLayout::Build(Eye eye, const ViewerProfile& profile) const {
    const bool left = eye == Eye::Left;
    EyeView view;
    view.offset = (left ? -0.5f : 0.5f) * profile.interLens;
    float lensY = _screenSize.y / 2;
    // The profile measures from the tray, but the screen starts a bezel's width above it: 0.035 m
    // from the tray is 0.032 m up the screen.
    if (profile.alignment == LensAlignment::Bottom) lensY = profile.trayToLensCentre - BezelMetres;
    if (profile.alignment == LensAlignment::Top) lensY = _screenSize.y - (profile.trayToLensCentre - BezelMetres);
    view.lensCentre = {_screenSize.x / 2 + view.offset, lensY};

    // The view reaches as far as the profile allows, and no further than the eye's half of the screen shows
    // through the lens.
    const float halfStart = left ? 0 : _screenSize.x / 2, halfEnd = left ? _screenSize.x / 2 : _screenSize.x;
    // A distance on the screen divided by the distance to the lens is the tangent of its angle;
    // the lens model turns that into the tangent at which the eye sees it.
    const auto seen = [&](float metres) { return _lens.DistortRadius(std::abs(metres) / _screenToLens); };
    const EyeFieldOfView field = left ? profile.leftEyeField : profile.RightEyeField();
    // The narrower limit wins on each side. With the built-in profile the inner edge lies 0.032 m
    // from the lens centre: 0.032 / 0.039 is 0.82, seen through the distortion at about 1.21, so
    // the field's tan 50°, about 1.19, is kept.
    view.tangents = {std::min(Tangent(field.left), seen(view.lensCentre.x - halfStart)),
                     std::min(Tangent(field.right), seen(halfEnd - view.lensCentre.x)),
                     std::min(Tangent(field.bottom), seen(view.lensCentre.y)),
                     std::min(Tangent(field.top), seen(_screenSize.y - view.lensCentre.y))};
    // After the turn the held screen's x runs up the framebuffer, so the left eye gets the lower
    // half.
    if (_turn == OutputTurn::Quarter)
        view.viewport = left ? Rect{0, 0, 1, 0.5f} : Rect{0, 0.5f, 1, 0.5f};
    else
        view.viewport = left ? Rect{0, 0, 0.5f, 1} : Rect{0.5f, 0, 0.5f, 1};
    return view;
}

Mat4 ViewerLayout::Projection(Eye eye, float nearClip, float farClip) const {
    const Vec4& t = View(eye).tangents;
    // The tangents are stored as positive reaches from the lens axis, so left and bottom are
    // negated here. Multiplying by nearClip gives the edges on the near plane.
    const Mat4 projection =
        glm::frustumLH_NO(-t.x * nearClip, t.y * nearClip, -t.z * nearClip, t.w * nearClip, nearClip, farClip);
    if (_turn == OutputTurn::None) return projection;
    // The eye's picture turned a quarter anticlockwise in clip space: its x runs up the framebuffer.
    Mat4 turn(1);
    // glm indexes by column: x goes to (0, 1) and y to (-1, 0).
    turn[0][0] = 0;
    turn[0][1] = 1;
    turn[1][0] = -1;
    turn[1][1] = 0;
    return turn * projection;
}

Vec2 ViewerLayout::ScreenToFramebuffer(Vec2 metres) const {
    // With a quarter turn the held bottom-left corner (0, 0) lands at (1, 0), the framebuffer's
    // bottom right.
    const Vec2 fraction = metres / _screenSize;
    if (_turn == OutputTurn::Quarter) return {1 - fraction.y, fraction.x};
    return fraction;
}

Vec2 ViewerLayout::ScreenToEyePicture(Eye eye, Vec2 metres) const {
    const EyeView& view = View(eye);
    const Vec2 seen = _lens.Distort((metres - view.lensCentre) / _screenToLens);
    const Vec4& t = view.tangents;
    // Maps the seen tangents from -left..right and -bottom..top onto 0..1. Points beyond the
    // view's edges fall outside that range and are not clamped.
    return {(seen.x + t.x) / (t.x + t.y), (seen.y + t.z) / (t.z + t.w)};
}

// Both counts divide, so they must be at least 1. The default 40 x 40 grid gives 1681 vertices and
// 9600 indices per eye. The eyes share no vertices, even along the middle, because there each
// samples its own picture.
DistortionMesh ViewerLayout::BuildMesh(int columns, int rows) const {
    DistortionMesh mesh;
    for (Eye eye : {Eye::Left, Eye::Right}) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const float start = eye == Eye::Left ? 0 : _screenSize.x / 2;
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column) {
                const Vec2 metres(start + _screenSize.x / 2 * static_cast<float>(column) / static_cast<float>(columns),
                                  _screenSize.y * static_cast<float>(row) / static_cast<float>(rows));
                const Vec2 picture = ScreenToEyePicture(eye, metres);
                // The eye's picture lies in its own half of the framebuffer, turned with the output.
                const Vec2 inHalf = {(eye == Eye::Left ? 0 : 0.5f) + picture.x * 0.5f, picture.y};
                // This must be the same turn as in ScreenToFramebuffer, or the mesh would sample
                // the wrong part of the copy.
                const Vec2 source = _turn == OutputTurn::Quarter ? Vec2(1 - inHalf.y, inHalf.x) : inHalf;
                mesh.vertices.push_back({ScreenToFramebuffer(metres) * 2.0f - 1.0f, source, picture});
            }
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const std::uint32_t corner =
                    first + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
                mesh.indices.insert(mesh.indices.end(), {corner, corner + stride, corner + 1, corner + 1,
                                                         corner + stride, corner + stride + 1});
            }
    }
    return mesh;
}

} // namespace Platform
