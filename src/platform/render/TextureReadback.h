#pragma once

#include "platform/render/Picture.h"
#include "platform/render/Texture.h"

namespace Platform {

// Copies a texture's pixels back from the GPU, for the few uses that look at pixels rather than draw them.
// Slow (the GPU finishes its work first), so not for every frame. Main thread, with the GL context current.
class TextureReadback {
public:
    // The pixels in upload order, top row first, as RGBA; a one-channel texture reads as red with alpha 255.
    // The bytes are those stored, so a texture of the linear colour space gives its sRGB-encoded values. An
    // invalid texture, or one the context cannot read, gives an empty image.
    static Picture Read(const Texture& texture);
};

} // namespace Platform
