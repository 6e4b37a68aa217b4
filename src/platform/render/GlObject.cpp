/*
 * Keeps one atomic count for each kind of GL object, raised on adoption and lowered on deletion,
 * and picks the GL delete call that matches the kind.
 */
#include "platform/render/GlObject.h"

#include "platform/render/Gl.h"

#include <array>
#include <atomic>

namespace Platform {
namespace {

// Sized from the last enumerator, so a kind added after VertexArray would index past the end.
std::array<std::atomic<int>, static_cast<size_t>(GlKind::VertexArray) + 1> live{};

} // namespace

void CountAdoptedGlObject(GlKind kind) { ++live[static_cast<size_t>(kind)]; }

int LiveGlObjects(GlKind kind) { return live[static_cast<size_t>(kind)].load(); }

void DeleteGlObject(GlKind kind, unsigned name) {
    --live[static_cast<size_t>(kind)];
    switch (kind) {
    case GlKind::Buffer: glDeleteBuffers(1, &name); break;
    case GlKind::Texture: glDeleteTextures(1, &name); break;
    case GlKind::Program: glDeleteProgram(name); break;
    case GlKind::ShaderStage: glDeleteShader(name); break;
    case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
    }
}

} // namespace Platform
