#pragma once

#include "platform/render/Mesh.h"

#include <memory>

// How much of the sphere around the viewer a panorama covers: the whole of it, or the half in front.
enum class PanoramaCoverage { Full, Front };

// The fixed meshes of the 180° and 360° display types: the inside of a sphere around its origin, seen from
// the centre. Texture coordinates follow the whole-turn layout for both: u from 0 to 1 over 360° of
// longitude with 0.5 straight ahead (+z) and growing to the right, v from 0 at the lower pole to 1 at the upper
// one; so the front half spans u 0.25 to 0.75, which the surface's half mode maps onto the whole picture.
class PanoramaMesh {
public:
    // Columns a whole turn is divided into; a half sphere takes half of them. Rows run from pole to pole.
    // The surface looks the picture up from each pixel's direction, so these shape only the geometry: a few
    // large triangles, as a software rasteriser shades the blocks of pixels along each triangle's edges once
    // for each triangle they touch. At this size the faces stay within 4% of the radius.
    static constexpr int TurnColumns = 16;
    static constexpr int Rows = 8;

    // `radius` in world units.
    static std::shared_ptr<Platform::Mesh> Build(PanoramaCoverage coverage, float radius);
};
