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

    // The whole sphere as it is drawn: the inside of the cube around it, `radius` from its centre to each face,
    // in twelve triangles wound as the sphere's. Seen from the centre each pixel looks along the same direction
    // as on the sphere, and so shows the same point of the picture; but only the few triangles in view are set
    // up, and far fewer blocks of pixels lie on their edges, which the rasteriser shades once for each
    // triangle. Ray casts keep the sphere (Build), so that what they meet lies at the radius all round.
    static std::shared_ptr<Platform::Mesh> BuildBox(float radius);
};
