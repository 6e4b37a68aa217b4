#pragma once

#include "platform/base/Future.h"
#include "platform/render/GlObject.h"
#include "platform/render/Opacity.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

enum class TextureFormat {
    Rgba8, // four bytes a pixel: red, green, blue, alpha
    R8,    // one byte a pixel, such as one plane of a video frame
    Rg8,   // two bytes a pixel: the interleaved chroma of a video frame, or one 16-bit sample split in two
};
enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat, Mirror };
// With mipmaps, a picture drawn smaller than its size (a photo seen whole) stays smooth; they are rebuilt
// after every upload, so video frames leave them off.
enum class Mipmaps { Off, On };

// An image on the GPU, shared (through shared_ptr) by the materials and sprites that draw it. Pixels are given
// top row first, as pictures are decoded; shaders sample them through TextureCoordinate, under which v = 1 is
// the top row. Linear filtering and clamped edges by default. Main thread, with the GL context current.
class Texture {
public:
    // Sizes in pixels. A size of zero or beyond the context's limit makes an invalid texture (logged), which
    // accepts uploads silently; what samples it draws nothing.
    Texture(int width, int height, TextureFormat format, Mipmaps mipmaps = Mipmaps::Off);
    // The same texture, its storage made by the background context where one is installed, so that a large one
    // costs the frames nothing; at once on the main thread otherwise. Resumes on the main thread.
    static Future<std::shared_ptr<Texture>> MakeAsync(int width, int height, TextureFormat format,
                                                      Mipmaps mipmaps = Mipmaps::Off);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool Valid() const { return static_cast<bool>(_texture); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::Rgba8 ? 4 : _format == TextureFormat::Rg8 ? 2 : 1; }

    // Replaces the whole image. `rowStride` is the distance in bytes from one row to the next (0: rows are
    // packed); it must be a whole number of pixels. Too few bytes are logged and ignored.
    void Upload(std::span<const std::uint8_t> pixels, int rowStride = 0);
    // Replaces the rectangle at (x, y) from the top-left corner, of the given size in pixels.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels, int rowStride = 0);

    // Replaces `rows` rows from `firstRow` (top first) of mip level `level`, whose size is the texture's halved
    // `level` times (rounded down, at least 1); `pixels` holds those rows, packed. Builds no mip levels: for a
    // picture whose levels are made elsewhere (MipLevels), so that a large one goes up in bands over several
    // frames. Levels above 0 need a texture with mipmaps. Wrong sizes are logged and ignored.
    void UpdateLevel(int level, int firstRow, int rows, std::span<const std::uint8_t> pixels);
    static int LevelSize(int size, int level) { return std::max(1, size >> level); }

    // What the uploader knows of the alpha (Translucent by default); uploads leave it as it is.
    Platform::Opacity Opacity() const { return _opacity; }
    void SetOpacity(Platform::Opacity opacity) { _opacity = opacity; }

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    // The GL texture name, for the code that binds it.
    unsigned Handle() const { return _texture.Name(); }

private:
    // Takes over a texture name whose storage is made already.
    Texture(GlTexture texture, int width, int height, TextureFormat format, Mipmaps mipmaps);
    // Whether the size fits the context; a size that does not is logged.
    static bool Fits(int width, int height);
    void ApplySampling();

    GlTexture _texture;
    int _width;
    int _height;
    TextureFormat _format;
    Mipmaps _mipmaps;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    Platform::Opacity _opacity = Platform::Opacity::Translucent;
};

} // namespace Platform
