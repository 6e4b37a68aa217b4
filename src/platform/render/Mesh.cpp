/*
 * Keeps a triangle mesh in CPU vectors and copies it into GL buffers when it is bound. Each setter
 * replaces one part and ends in Changed, which refits the bounds, raises the version and asks for
 * a redraw. The setters do not check that the parts agree, since these arrive one at a time. Bind
 * compares the version with the one it last handled, and checks and uploads the data when they
 * differ.
 */
#include "platform/render/Mesh.h"

#include "platform/base/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/Redraw.h"
#include "platform/render/ShaderInterface.h"

#include <algorithm>

namespace Platform {

using ShaderInterface::PositionSlot;
using ShaderInterface::UvSlot;

void Mesh::Clear() {
    _positions.clear();
    _uvs.clear();
    _indices.clear();
    Changed();
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
    _positions = std::move(positions);
    Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    _indices = std::move(indices);
    Changed();
}

bool Mesh::Consistent() const {
    // Having no texture coordinates at all is allowed, and a mesh with no data passes too.
    if (!_uvs.empty() && _uvs.size() != _positions.size()) return false;
    if (_indices.size() % 3 != 0) return false;
    return std::all_of(_indices.begin(), _indices.end(),
                       [&](std::uint32_t index) { return index < _positions.size(); });
}

void Mesh::Changed() {
    _bounds = {};
    for (Vec3 position : _positions) _bounds.Encapsulate(position);
    ++_version;
    RequestSceneRedraw();
}

bool Mesh::Bind() {
    // Both versions start at 0, so the vertex array is tested as well to tell whether anything was
    // ever uploaded.
    if (_uploadedVersion == _version && _vertexArray) {
        if (_uploadedDrawable) glBindVertexArray(_vertexArray.Name());
        return _uploadedDrawable;
    }
    // Recorded before the checks: once a vertex array exists, a mesh that fails them is refused
    // above, without a second check or log line, until it changes again.
    _uploadedVersion = _version;
    _uploadedDrawable = false;
    if (_indices.empty()) return false;
    if (!Consistent()) {
        Log::Error("[Mesh] '{}' is inconsistent: {} positions, {} texture coordinates, {} indices", _name,
                   _positions.size(), _uvs.size(), _indices.size());
        return false;
    }
    // The GL names are made once; later uploads refill the same buffers.
    if (!_vertexArray) {
        GLuint names[3] = {};
        glGenVertexArrays(1, names);
        _vertexArray = GlVertexArray::Adopt(names[0]);
        glGenBuffers(3, names);
        _positionBuffer = GlBuffer::Adopt(names[0]);
        _uvBuffer = GlBuffer::Adopt(names[1]);
        _indexBuffer = GlBuffer::Adopt(names[2]);
    }
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _positionBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_positions.size() * sizeof(Vec3)), _positions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(PositionSlot);
    glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    if (!_uvs.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _uvBuffer.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_uvs.size() * sizeof(Vec2)), _uvs.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(UvSlot);
        glVertexAttribPointer(UvSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    } else {
        // Without texture coordinates every vertex reads (0, 0).
        glDisableVertexAttribArray(UvSlot);
        glVertexAttrib2f(UvSlot, 0, 0);
    }
    // The vertex array remembers this binding, so it must be made while that array is bound; an
    // unchanged mesh then needs only glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                 _indices.data(), GL_STATIC_DRAW);
    _uploadedDrawable = true;
    return true;
}

} // namespace Platform
