/*
 * Lays out the icon's name as text in a square box, copies that box's coverage into the alpha of a
 * pixel buffer, turning it on the way, and uploads the buffer as a texture that the returned
 * sprite holds.
 */
#include "platform/ui/IconSprite.h"

#include "platform/ui/TextLayout.h"

#include <cstdint>
#include <vector>

namespace Platform {

Sprite IconSprite::Render(std::string_view name, int pixels, QuarterTurns turns) {
    TextStyle style;
    style.family = "Material Icons";
    style.size = static_cast<float>(pixels);
    style.alignment = Alignment::MiddleCenter;
    style.wrap = TextWrap::NoWrap;
    const float side = static_cast<float>(pixels);
    const TextBitmap bitmap = TextLayout::Render(name, style, 1, Vec2(side));
    // The glyph's own box, cut out of whatever reaches beyond it, so that the icon's centre is the sprite's.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pixels * pixels) * 4, 0);
    const int left = static_cast<int>(bitmap.origin.x), top = static_cast<int>(bitmap.origin.y);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const int sourceX = x + left, sourceY = y + top;
            // The bitmap may be smaller than the box or offset from it; target pixels without a
            // source stay zero, which is transparent.
            if (sourceX < 0 || sourceY < 0 || sourceX >= bitmap.width || sourceY >= bitmap.height) continue;
            int targetX = x, targetY = y;
            switch (turns) {
            case QuarterTurns::None: break;
            // With 24 pixels, one turn takes (0, 0) to (23, 0) and (23, 0) to (23, 23).
            case QuarterTurns::One: targetX = pixels - 1 - y, targetY = x; break;
            case QuarterTurns::Two: targetX = pixels - 1 - x, targetY = pixels - 1 - y; break;
            case QuarterTurns::Three: targetX = y, targetY = pixels - 1 - x; break;
            }
            auto* pixel = &rgba[(static_cast<std::size_t>(targetY) * pixels + targetX) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = bitmap.pixels[static_cast<std::size_t>(sourceY) * bitmap.width + sourceX];
        }
    }
    auto texture = std::make_shared<Texture>(pixels, pixels, TextureFormat::Rgba8);
    texture->Upload(rgba);
    return Sprite{std::move(texture), {}};
}

} // namespace Platform
