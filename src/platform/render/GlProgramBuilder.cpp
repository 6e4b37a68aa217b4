/*
 * Compiles a vertex and a fragment shader and links them into a program, logging GL's own message
 * on failure. Names are adopted by an owner as soon as GL creates them, so an early return deletes
 * what was made so far.
 */
#include "platform/render/GlProgramBuilder.h"

#include "platform/base/Log.h"
#include "platform/render/Gl.h"

namespace Platform {
namespace {

GlShaderStage Compile(GLenum stage, const char* source, std::string_view passName) {
    GlShaderStage shader = GlShaderStage::Adopt(glCreateShader(stage));
    // A null length array tells GL that the source ends at its zero byte.
    glShaderSource(shader.Name(), 1, &source, nullptr);
    glCompileShader(shader.Name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader.Name(), sizeof message, nullptr, message);
    Log::Error("[Render] The {} shader did not compile: {}", passName, message);
    return {};
}

} // namespace

GlProgram BuildGlProgram(const char* vertexSource, const char* fragmentSource, std::string_view passName) {
    const GlShaderStage vertex = Compile(GL_VERTEX_SHADER, vertexSource, passName);
    const GlShaderStage fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, passName);
    // Checked only after both stages have compiled, so one build logs the errors of both.
    if (!vertex || !fragment) return {};
    GlProgram program = GlProgram::Adopt(glCreateProgram());
    glAttachShader(program.Name(), vertex.Name());
    glAttachShader(program.Name(), fragment.Name());
    glLinkProgram(program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    // The stage owners delete their shaders on return; GL keeps an attached shader until the
    // program lets go of it.
    if (linked == GL_TRUE) return program;
    char message[1024] = {};
    glGetProgramInfoLog(program.Name(), sizeof message, nullptr, message);
    Log::Error("[Render] The {} shader did not link: {}", passName, message);
    return {};
}

} // namespace Platform
