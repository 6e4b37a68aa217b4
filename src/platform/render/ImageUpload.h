#pragma once

#include "platform/render/Image.h"

namespace Platform {

// Fills the GL texture object `textureName` with the picture, without mipmaps, filtered linearly and clamped
// at its edges. Main thread, with the GL context current.
//
// A stand-in until the Texture class is in the tree: then this becomes a Texture of the image's size in
// TextureFormat::Rgba8 given the image's pixels through Upload, and this file goes.
void UploadImage(const Image& image, unsigned textureName);

} // namespace Platform
