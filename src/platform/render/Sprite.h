#pragma once

#include "platform/base/Math.h"
#include "platform/render/Texture.h"

#include <memory>

namespace Platform {

// A part of a texture to be drawn whole, such as an icon of a sheet. `rect` is in pixels of the texture from
// its top-left corner; an empty rect means the whole texture.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;

    Rect PixelRect() const {
        if (rect.width > 0 && rect.height > 0) return rect;
        return texture ? Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                       : Rect{};
    }
    // The rect in texture coordinates (0 to 1, v up from the bottom edge, as meshes give them).
    Rect UvRect() const {
        if (!texture || texture->Width() == 0 || texture->Height() == 0) return {};
        const Rect pixels = PixelRect();
        const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
        return {pixels.x / width, 1 - (pixels.y + pixels.height) / height, pixels.width / width,
                pixels.height / height};
    }
};

} // namespace Platform
