/*
 * Makes GPU textures, fills them from pixels in memory and sets how they are sampled. Storage
 * comes first, in the constructor or through MakeAsync on the background context, and its number
 * of levels is settled there; Update and UpdateLevel then only overwrite parts of it. A refused
 * size leaves _texture empty, which turns uploads and ApplySampling into silent no-ops. On the
 * main thread the texture last worked on stays bound to GL_TEXTURE_2D, so drawing code cannot
 * count on an earlier binding.
 */
#include "platform/render/Texture.h"

#include "platform/base/Log.h"
#include "platform/render/BackgroundGraphics.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/render/Redraw.h"
#include "platform/render/RenderSettings.h"

namespace Platform {
namespace {

struct GlFormat {
    GLint internalFormat;
    GLenum format;
};

GlFormat ToGl(TextureFormat format) {
    if (format == TextureFormat::R8) return {GL_R8, GL_RED};
    if (format == TextureFormat::Rg8) return {GL_RG8, GL_RG};
    // Only the four-byte format follows the colour space: in linear, GL decodes sRGB as shaders
    // sample it, while R8 and Rg8 values arrive as stored. The formats are sized ones because
    // glTexStorage2D takes no others.
    return {RenderSettings::GetColourSpace() == ColourSpace::Linear ? GL_SRGB8_ALPHA8 : GL_RGBA8, GL_RGBA};
}

GLint ToGl(TextureWrap wrap) {
    switch (wrap) {
    case TextureWrap::Repeat: return GL_REPEAT;
    case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrap::Clamp: break;
    }
    return GL_CLAMP_TO_EDGE;
}

// Makes the bound texture's storage, with room for every mip level when asked. Any thread with a context current.
void MakeStorage(const GlFormat& gl, int width, int height, Mipmaps mipmaps) {
    if (mipmaps == Mipmaps::On) {
        // Every level at once, in the texture's final storage: levels defined one by one would each make the
        // driver move the texture's memory, and then copy all of it together at the first draw.
        int levels = 1;
        while ((width >> levels) > 0 || (height >> levels) > 0) ++levels;
        // The count stops once both sides have shifted to nothing: 300x200 gives 9 levels, as 300
        // >> 8 is 1 and 300 >> 9 is 0. This storage is immutable, so pixels can only arrive by
        // sub-image calls.
        glTexStorage2D(GL_TEXTURE_2D, levels, static_cast<GLenum>(gl.internalFormat), width, height);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, gl.internalFormat, width, height, 0, gl.format, GL_UNSIGNED_BYTE, nullptr);
    }
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format, Mipmaps mipmaps)
    : _width(width), _height(height), _format(format), _mipmaps(mipmaps) {
    if (!Fits(width, height)) return;
    GLuint name = 0;
    glGenTextures(1, &name);
    _texture = GlTexture::Adopt(name);
    glBindTexture(GL_TEXTURE_2D, name);
    MakeStorage(ToGl(format), width, height, mipmaps);
    // GL's default minifying filter expects mip levels; until this replaces it, a texture with
    // level 0 alone is incomplete and cannot be sampled.
    ApplySampling();
}

Texture::Texture(GlTexture texture, int width, int height, TextureFormat format, Mipmaps mipmaps)
    : _texture(std::move(texture)), _width(width), _height(height), _format(format), _mipmaps(mipmaps) {
    ApplySampling();
}

Future<std::shared_ptr<Texture>> Texture::MakeAsync(int width, int height, TextureFormat format, Mipmaps mipmaps) {
    Promise<std::shared_ptr<Texture>> promise;
    IBackgroundGraphics* background = BackgroundGraphics::Get();
    // Completed before the future is returned: a size that does not fit still gives a texture,
    // though an invalid one, rather than a failed future.
    if (!background || !Fits(width, height)) {
        promise.Complete(std::make_shared<Texture>(width, height, format, mipmaps));
        return promise.GetFuture();
    }
    // Read here: the colour space is the main thread's.
    const GlFormat gl = ToGl(format);
    auto name = std::make_shared<GLuint>(0);
    background->Post(
        [name, gl, width, height, mipmaps] {
            glGenTextures(1, name.get());
            glBindTexture(GL_TEXTURE_2D, *name);
            MakeStorage(gl, width, height, mipmaps);
            // A name left bound in this context would keep its memory even after the main thread
            // deletes it.
            glBindTexture(GL_TEXTURE_2D, 0);
        },
        [promise, name, width, height, format, mipmaps] {
            // Adopted even when nobody waits any more, so that the name is deleted.
            std::shared_ptr<Texture> texture(new Texture(GlTexture::Adopt(*name), width, height, format, mipmaps));
            promise.Complete(std::move(texture));
        });
    return promise.GetFuture();
}

bool Texture::Fits(int width, int height) {
    const int limit = GraphicsLimits::Get().maxTextureSize;
    if (width > 0 && height > 0 && width <= limit && height <= limit) return true;
    Log::Error("[Texture] cannot make a texture of {}x{} (the limit is {})", width, height, limit);
    return false;
}

void Texture::Upload(std::span<const std::uint8_t> pixels, int rowStride) {
    Update(0, 0, _width, _height, pixels, rowStride);
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels, int rowStride) {
    if (!Valid() || width <= 0 || height <= 0) return;
    if (x < 0 || y < 0 || x + width > _width || y + height > _height) {
        Log::Error("[Texture] region {}x{} at ({}, {}) lies outside {}x{}", width, height, x, y, _width, _height);
        return;
    }
    const int rowBytes = width * BytesPerPixel();
    if (rowStride == 0) rowStride = rowBytes;
    // The last row needs no padding after it: 100x3 Rgba8 pixels with a stride of 512 take 512 * 2
    // + 400 = 1424 bytes, not 1536.
    const size_t needed = static_cast<size_t>(rowStride) * static_cast<size_t>(height - 1) + rowBytes;
    if (rowStride < rowBytes || rowStride % BytesPerPixel() != 0 || pixels.size() < needed) {
        Log::Error("[Texture] {} bytes with a stride of {} do not hold {}x{} pixels", pixels.size(), rowStride, width,
                   height);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    // With GL's default alignment of 4, packed R8 rows 5 pixels wide would be read as if they lay
    // 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowStride / BytesPerPixel());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, ToGl(_format).format, GL_UNSIGNED_BYTE, pixels.data());
    // Unpack state belongs to the context, not the texture; UpdateLevel passes packed rows and
    // relies on this being 0 again.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Rebuilds the smaller levels from level 0, so it also replaces whatever UpdateLevel put in
    // them.
    if (_mipmaps == Mipmaps::On) glGenerateMipmap(GL_TEXTURE_2D);
    RequestSceneRedraw();
}

void Texture::UpdateLevel(int level, int firstRow, int rows, std::span<const std::uint8_t> pixels) {
    if (!Valid()) return;
    const int width = LevelSize(_width, level), height = LevelSize(_height, level);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
    if (_mipmaps == Mipmaps::Off && level > 0) {
        Log::Error("[Texture] level {} of a texture without mipmaps", level);
        return;
    }
    // For a 300x200 Rgba8 texture, level 2 is 75x50: 10 rows from row 40 just fit and need 75 * 4
    // * 10 = 3000 bytes, while 11 rows are refused.
    if (level < 0 || level >= 32 || firstRow < 0 || rows <= 0 || firstRow + rows > height ||
        pixels.size() < rowBytes * rows) {
        Log::Error("[Texture] {} rows from row {} of level {} do not fit {}x{} ({} bytes)", rows, firstRow, level,
                   width, height, pixels.size());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, rows, ToGl(_format).format, GL_UNSIGNED_BYTE,
                    pixels.data());
    RequestSceneRedraw();
}

void Texture::SetFilter(TextureFilter filter) {
    if (_filter == filter) return;
    _filter = filter;
    ApplySampling();
}

void Texture::SetWrap(TextureWrap wrap) {
    if (_wrap == wrap) return;
    _wrap = wrap;
    ApplySampling();
}

void Texture::ApplySampling() {
    if (!Valid()) return;
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    const bool linear = _filter == TextureFilter::Linear;
    GLint minify = linear ? GL_LINEAR : GL_NEAREST;
    // Only minifying has mipmap variants: linear blends the two nearest levels, nearest picks one.
    if (_mipmaps == Mipmaps::On) minify = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGl(_wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGl(_wrap));
    RequestSceneRedraw();
}

} // namespace Platform
