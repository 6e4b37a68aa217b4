/*
 * Fills one mesh with either a flat quad or a cylinder section and hands it to the renderer and
 * the optional collider. ReGenerate is the usual entry: it creates the mesh on first use, sets the
 * column count the curved builder depends on, and picks the shape. Both shapes are centred on the
 * origin, share the uvRect mapping and wind their triangles the same way.
 */
#include "viewing/display/CurvedMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr float Pi = 3.14159265f;

float Radians(float degrees) { return degrees * Pi / 180.0f; }

} // namespace

void CurvedMeshGenerator::ReGenerate() {
    Platform::MeshRenderer* filter = meshFilter.Get();
    if (!filter) return;
    if (!_targetMesh) _targetMesh = std::make_shared<Platform::Mesh>("GeneratedMesh");
    _targetMesh->Clear();
    quadCount = isCurved ? CurvedQuadCount : 1;
    if (isCurved && radius > 0)
        ReGenerateCurved();
    else
        ReGenerateFlat();
    filter->SetMesh(_targetMesh);
    if (Platform::MeshCollider* collider = meshCollider.Get()) {
        // Re-enabled so that the collider takes the new shape at once.
        collider->SetEnabled(false);
        collider->SetSharedMesh(_targetMesh);
        collider->SetEnabled(true);
    }
}

void CurvedMeshGenerator::ReGenerateFlat() {
    const float left = -width / 2;
    const float bottom = -height / 2;
    const float right = left + width;
    const float top = bottom + height;
    const auto [ux, uy, uw, uh] = uvRect;
    _targetMesh->Clear();
    // Corners run bottom left, bottom right, top right, top left; QuadTris indexes them in this
    // order, and the texture coordinates below must match it.
    _targetMesh->SetPositions({{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}});
    _targetMesh->SetUvs({{ux, uy}, {ux + uw, uy}, {ux + uw, uy + uh}, {ux, uy + uh}});
    _targetMesh->SetTriangles({QuadTris.begin(), QuadTris.end()});
}

// Can be called directly, but then uses the quadCount already set and leaves the renderer and
// collider untouched. It divides by radius and quadCount, so both must be above zero.
void CurvedMeshGenerator::ReGenerateCurved() {
    if (!_targetMesh) _targetMesh = std::make_shared<Platform::Mesh>("GeneratedMesh");
    const int columns = quadCount;
    const float ratio = width / (2 * Pi * radius);
    // The width is laid along the circumference: 16 on a radius of 5 is 0.509 of the circle, an
    // arc of about 183.3 degrees. A width beyond the full circle is capped at 360 degrees, and a
    // negative one gives an arc of 0.
    const float arc = ratio < 0 ? 0 : std::min(ratio, 1.0f) * 360;
    _endAngle = (180 - arc) / 2;
    // The arc is centred on 90 degrees, the far side of the cylinder, and runs from the left edge
    // down to _endAngle. For the 183.3 degree arc that is from about 181.7 to -1.7.
    _startAngle = 180 - _endAngle;
    // The middle of the arc lies at z = 0; its edges come towards the viewer.
    const float depth = radius * std::sin(Radians(arc / 2 + _endAngle));
    const auto [ux, uy, uw, uh] = uvRect;

    // Neighbouring quads share a column of two vertices, so 32 quads need 33 columns: 66 vertices
    // and 192 indices.
    std::vector<Vec3> positions(static_cast<size_t>(2 * columns + 2));
    std::vector<Vec2> uvs(positions.size());
    std::vector<std::uint32_t> triangles(static_cast<size_t>(6 * columns));
    // Column 0 holds its bottom then its top; every later column its top then its bottom.
    auto bottomIndex = [](int column) { return column == 0 ? 0u : static_cast<std::uint32_t>(2 * column + 1); };
    auto topIndex = [](int column) { return column == 0 ? 1u : static_cast<std::uint32_t>(2 * column); };
    for (int column = 0; column <= columns; ++column) {
        const float angle = Radians(_startAngle - arc / static_cast<float>(columns) * static_cast<float>(column));
        const float x = radius * std::cos(angle);
        const float z = radius * std::sin(angle) - depth;
        // Texture steps are even along the arc, as the angles are, so the picture is not stretched
        // towards the edges.
        const float u = ux + uw / static_cast<float>(columns) * static_cast<float>(column);
        positions[bottomIndex(column)] = {x, -height / 2, z};
        positions[topIndex(column)] = {x, height - height / 2, z};
        uvs[bottomIndex(column)] = {u, uy};
        uvs[topIndex(column)] = {u, uy + uh};
    }
    for (int quad = 0; quad < columns; ++quad) {
        const size_t at = 6 * static_cast<size_t>(quad);
        // Quad 0 becomes the triangles 0, 1, 3 and 1, 2, 3, which wind clockwise for the viewer,
        // like the flat quad.
        triangles[at] = bottomIndex(quad);
        triangles[at + 1] = topIndex(quad);
        triangles[at + 2] = bottomIndex(quad + 1);
        triangles[at + 3] = topIndex(quad);
        triangles[at + 4] = topIndex(quad + 1);
        triangles[at + 5] = bottomIndex(quad + 1);
    }
    _targetMesh->SetPositions(std::move(positions));
    _targetMesh->SetTriangles(std::move(triangles));
    _targetMesh->SetUvs(std::move(uvs));
}
