#include "platform/render/GlObject.h"

#include "platform/render/Gl.h"

namespace Platform {

void DeleteGlObject(GlKind kind, unsigned name) {
    switch (kind) {
    case GlKind::Buffer: glDeleteBuffers(1, &name); break;
    case GlKind::Texture: glDeleteTextures(1, &name); break;
    case GlKind::Program: glDeleteProgram(name); break;
    case GlKind::ShaderStage: glDeleteShader(name); break;
    case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
    }
}

} // namespace Platform
