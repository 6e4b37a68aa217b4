#pragma once

#include "platform/base/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <cstdint>
#include <memory>

// Builds the mesh of the two display types whose shape follows the medium's aspect: the flat screen, one
// quad, and the curved screen, a section of a vertical cylinder of 32 quads whose arc length is the width.
// Coordinates are the display object's: x right, y up, z away from the viewer, the screen's middle at the
// origin; sizes in world units, angles in degrees. The one mesh it makes is rebuilt in place, so the renderer
// and the collider that hold it follow. The display configurator sets the fields and calls ReGenerate.
// Main thread.
class CurvedMeshGenerator : public Platform::Component {
public:
    // Receives the mesh; without it nothing is generated.
    Platform::Ref<Platform::MeshRenderer> meshFilter;
    // Optional: receives the mesh as its collision shape.
    Platform::Ref<Platform::MeshCollider> meshCollider;

    float width = 16;
    float height = 9;
    bool isCurved = false;
    // The cylinder's radius; 0 or less means flat.
    float radius = 5;
    // Columns of quads, set by every generation: 32 curved, 1 flat.
    int quadCount = 1;
    // The part of the texture the screen shows, as (x, y, width, height) in texture coordinates.
    Platform::Rect uvRect{0, 0, 1, 1};

    static constexpr int CurvedQuadCount = 32;
    static constexpr std::array<std::uint32_t, 6> QuadTris{0, 3, 1, 1, 3, 2};

    void ReGenerate();
    void ReGenerateCurved();
    // The mesh generated into; null before the first generation.
    const std::shared_ptr<Platform::Mesh>& TargetMesh() const { return _targetMesh; }

private:
    void ReGenerateFlat();

    std::shared_ptr<Platform::Mesh> _targetMesh;
    float _endAngle = 0;
    float _startAngle = 0;
};
