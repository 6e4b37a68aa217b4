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
    static constexpr int TurnColumns = 64;
    static constexpr int Rows = 32;

    // `radius` in world units.
    static std::shared_ptr<Platform::Mesh> Build(PanoramaCoverage coverage, float radius);
};
