#pragma once

#include "platform/base/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/GlObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Triangles from positions, one set of texture coordinates (u right, v up from the bottom of the picture) and
// indices, three to a triangle. Shared (through shared_ptr) by the renderers and colliders that use it, which
// follow it when it is rebuilt in place. Its data lives on the CPU and is copied to the GPU when first drawn
// after a change, so a mesh can be built before a GL context exists. Main thread.
//
// A triangle is seen from its front when its corners run clockwise on the screen; the back is culled unless
// the material says otherwise.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Removes all data; the mesh draws nothing until it is filled again.
    void Clear();
    // The parts may be set in any order. A mesh whose parts disagree (texture coordinates present but not one
    // for each position, an index out of range, a count of indices not divisible by three) draws nothing and
    // is logged when drawn; colliders skip it.
    void SetPositions(std::vector<Vec3> positions);
    void SetUvs(std::vector<Vec2> uvs);
    void SetTriangles(std::vector<std::uint32_t> indices);

    const std::vector<Vec3>& Positions() const { return _positions; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    const std::vector<std::uint32_t>& Triangles() const { return _indices; }
    // The box around the positions, in the mesh's own space.
    const Bounds& GetBounds() const { return _bounds; }
    bool Consistent() const;

    // Increases with every change.
    unsigned long Version() const { return _version; }

    // For the renderer, with the GL context current: copies a changed mesh to the GPU and binds its vertex
    // array. False when there is nothing to draw.
    bool Bind();
    int IndexCount() const { return static_cast<int>(_indices.size()); }

private:
    void Changed();

    std::string _name;
    std::vector<Vec3> _positions;
    std::vector<Vec2> _uvs;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    unsigned long _version = 0;

    GlVertexArray _vertexArray;
    GlBuffer _positionBuffer;
    GlBuffer _uvBuffer;
    GlBuffer _indexBuffer;
    unsigned long _uploadedVersion = 0;
    bool _uploadedDrawable = false;
};

} // namespace Platform
