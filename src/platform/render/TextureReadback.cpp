#include "platform/render/TextureReadback.h"

#include "platform/base/Log.h"
#include "platform/render/Gl.h"

#include <vector>

namespace Platform {
namespace {

// A framebuffer of our own for the read, which puts the previous binding back when it goes.
class ReadFramebuffer {
public:
    ReadFramebuffer() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
        glGenFramebuffers(1, &_name);
        glBindFramebuffer(GL_FRAMEBUFFER, _name);
    }
    ~ReadFramebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_previous));
        glDeleteFramebuffers(1, &_name);
    }
    ReadFramebuffer(const ReadFramebuffer&) = delete;
    ReadFramebuffer& operator=(const ReadFramebuffer&) = delete;

private:
    GLuint _name = 0;
    GLint _previous = 0;
};

} // namespace

Picture TextureReadback::Read(const Texture& texture) {
    if (!texture.Valid()) return {};
    ReadFramebuffer framebuffer;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Handle(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[TextureReadback] The context cannot read a texture of {}x{}", texture.Width(), texture.Height());
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height() *
                                     Picture::BytesPerPixel);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Row 0 of the read is the texture's row 0, which holds the first row uploaded.
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return Picture(texture.Width(), texture.Height(), std::move(pixels));
}

} // namespace Platform
