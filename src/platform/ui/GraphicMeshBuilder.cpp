#include "platform/ui/GraphicMeshBuilder.h"

#include "platform/ui/HiddenQuadCulling.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// Unclipped graphics get a clip rect far beyond anything drawn.
constexpr float Unbounded = 1e30f;

} // namespace

GraphicMeshBuilder::GraphicMeshBuilder(TextAtlas& atlas, float pixelsPerUnit, bool pixelAligned)
    : _atlas(atlas), _pixelsPerUnit(pixelsPerUnit), _pixelAligned(pixelAligned) {}

void GraphicMeshBuilder::Begin(const Graphic& graphic) {
    _placement = graphic.Placement();
    // Only a placement without turning or scaling keeps whole pixels whole.
    const Mat4& m = _placement.toCanvas;
    _snappable = _pixelAligned && m[0][1] == 0 && m[1][0] == 0 && m[0][0] == 1 && m[1][1] == 1;
}

Vec2 GraphicMeshBuilder::SnapToPixel(Vec2 local) const {
    if (!_snappable) return local;
    const Vec2 canvas(_placement.toCanvas * Vec4(local, 0, 1));
    const Vec2 snapped = glm::round(canvas * _pixelsPerUnit) / _pixelsPerUnit;
    return local + (snapped - canvas);
}

void GraphicMeshBuilder::AddQuad(const Rect& rect, const Rect& uv, const std::shared_ptr<Texture>& sprite,
                                 Colour colour, const QuadShape& shape) {
    if (rect.width <= 0 || rect.height <= 0) return;
    BatchFor(sprite, nullptr);
    // A plain shape shares a batch with pictures, so it must not sample the batch's sprite.
    Add(rect, uv, colour, shape, sprite ? 0 : 2);
}

void GraphicMeshBuilder::AddText(const Rect& rect, const Rect& uv, const std::shared_ptr<Texture>& page,
                                 Colour colour) {
    if (rect.width <= 0 || rect.height <= 0) return;
    BatchFor(nullptr, page);
    Add(rect, uv, colour, {rect}, 1);
}

void GraphicMeshBuilder::Finish() {
    // Elsewhere (a world-space canvas) a pixel's size in canvas units depends on the view: nothing is left out.
    if (_pixelAligned) HiddenQuadCulling::Apply(_vertices, _indices, _batches, _pixelsPerUnit);
}

UiBatch& GraphicMeshBuilder::BatchFor(const std::shared_ptr<Texture>& sprite, const std::shared_ptr<Texture>& page) {
    if (!_batches.empty()) {
        UiBatch& last = _batches.back();
        const bool spriteFits = !sprite || !last.sprite || last.sprite == sprite;
        const bool pageFits = !page || !last.textPage || last.textPage == page;
        if (spriteFits && pageFits) {
            if (sprite) last.sprite = sprite;
            if (page) last.textPage = page;
            return last;
        }
    }
    _batches.push_back({sprite, page, static_cast<int>(_indices.size()), 0});
    return _batches.back();
}

void GraphicMeshBuilder::Add(const Rect& rect, const Rect& uv, Colour colour, const QuadShape& shape, float source) {
    const Vec2 centre{shape.rect.x + shape.rect.width / 2, shape.rect.y + shape.rect.height / 2};
    const Vec4 shapeValues{shape.rect.width / 2, shape.rect.height / 2,
                           std::min({shape.cornerRadius, shape.rect.width / 2, shape.rect.height / 2}),
                           shape.radialFill};
    const Vec4 clip = _placement.clipped
                          ? Vec4{_placement.clip.x, _placement.clip.y, _placement.clip.x + _placement.clip.width,
                                 _placement.clip.y + _placement.clip.height}
                          : Vec4{-Unbounded, -Unbounded, Unbounded, Unbounded};
    const std::uint8_t bytes[4] = {ToByte(colour.x), ToByte(colour.y), ToByte(colour.z),
                                   ToByte(colour.w * _placement.alpha)};
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Bottom left, top left, top right, bottom right; uv rows run downward while y runs up.
    const Vec2 corners[4] = {{rect.x, rect.y},
                             {rect.x, rect.y + rect.height},
                             {rect.x + rect.width, rect.y + rect.height},
                             {rect.x + rect.width, rect.y}};
    const Vec2 uvs[4] = {
        {uv.x, uv.y + uv.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}};
    for (int i = 0; i < 4; ++i) {
        UiVertex vertex{};
        vertex.position = Vec2(_placement.toCanvas * Vec4(corners[i], 0, 1));
        vertex.uv = uvs[i];
        std::copy(std::begin(bytes), std::end(bytes), vertex.colour);
        vertex.local = corners[i] - centre;
        vertex.shape = shapeValues;
        vertex.clip = clip;
        vertex.source = source;
        _vertices.push_back(vertex);
    }
    for (const std::uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(first + offset);
    _batches.back().indexCount += 6;
    if (shape.radialFill >= 0 && shape.radialFill < 1) _batches.back().radial = true;
}

} // namespace Platform
