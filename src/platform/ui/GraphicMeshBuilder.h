#pragma once

#include "platform/base/Math.h"
#include "platform/render/Colour.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

class TextAtlas;

// One vertex of the UI's batched triangles. Positions in canvas units; `uv` in GL texture coordinates (t = 0
// at the first row uploaded, the top of a picture); `local` is the point relative to the centre of the shape
// whose edge the shader draws (with `shape` = half width, half height, corner radius, radial fill from 0 to
// 1 or below 0 for none); `clip` the masks' rect (left, bottom, right, top) in canvas units; `source` 0
// samples the sprite, 1 the text page's alpha, 2 neither (a plain shape).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    std::uint8_t colour[4];
    Vec2 local;
    Vec4 shape;
    Vec4 clip;
    float source;
};

// A run of triangles drawn in one call: the sprite and the text page it samples (either may be unset).
struct UiBatch {
    std::shared_ptr<Texture> sprite;
    std::shared_ptr<Texture> textPage;
    int firstIndex = 0;
    int indexCount = 0;
    // Some quad of the batch is cut as a pie (a radial fill below 1).
    bool radial = false;
    // Square pixels its triangles cover (on a canvas whose units are pixels; 0 elsewhere), for diagnostics.
    double area = 0;
};

// How a quad's shape is cut.
struct QuadShape {
    Rect rect;              // the shape's rect in the graphic's space (its edges and corners)
    float cornerRadius = 0; // units
    float radialFill = -1;  // 0 to 1 clockwise from the top, or below 0 for none
};

// Collects the triangles of a canvas's graphics in drawing order, merging neighbours that sample the same
// textures into one batch. Graphics add quads in their own space (units), which Begin maps to the canvas.
// Main thread, for the renderer and for graphics' Populate.
class GraphicMeshBuilder {
public:
    // `pixelAligned`: the canvas maps units straight to framebuffer pixels (screen space), so text may be
    // snapped to whole pixels.
    GraphicMeshBuilder(TextAtlas& atlas, float pixelsPerUnit, bool pixelAligned);

    void Begin(const Graphic& graphic);
    // A rect showing the part `uv` of the sprite (null: plain colour), cut to `shape`.
    void AddQuad(const Rect& rect, const Rect& uv, const std::shared_ptr<Texture>& sprite, Colour colour,
                 const QuadShape& shape);
    // A rect showing part of a text page, tinted by the colour.
    void AddText(const Rect& rect, const Rect& uv, const std::shared_ptr<Texture>& page, Colour colour);

    // Called once, after the last graphic: on a screen-space canvas, cuts every straight quad to its mask
    // and leaves out the parts of it that a later opaque shape covers whole, so that no pixel is drawn that
    // the picture on screen would not show. What remains draws exactly the same picture.
    void Finish();

    TextAtlas& Atlas() { return _atlas; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // The point moved to the nearest pixel corner of the framebuffer where the canvas allows, so that text
    // lands whole on pixels.
    Vec2 SnapToPixel(Vec2 local) const;
    // A text could not find room in the atlas: the renderer clears it and builds again.
    void ReportAtlasFull() { _atlasFull = true; }
    bool AtlasFull() const { return _atlasFull; }

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }

private:
    void Add(const Rect& rect, const Rect& uv, Colour colour, const QuadShape& shape, float source);
    UiBatch& BatchFor(const std::shared_ptr<Texture>& sprite, const std::shared_ptr<Texture>& page);

    TextAtlas& _atlas;
    float _pixelsPerUnit;
    bool _pixelAligned;
    bool _atlasFull = false;
    GraphicPlacement _placement;
    bool _snappable = false;
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiBatch> _batches;
};

} // namespace Platform
