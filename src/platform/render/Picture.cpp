/*
 * Checks a picture's sides against its byte count on construction, and reads single pixels.
 */
#include "platform/render/Picture.h"

#include <stdexcept>

namespace Platform {

Picture::Picture(int width, int height, std::vector<std::uint8_t> pixels, Platform::Opacity opacity)
    : _width(width), _height(height), _pixels(std::move(pixels)), _opacity(opacity) {
    // For example, 3x2 pixels need 24 bytes.
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel;
    if (width <= 0 || height <= 0 || _pixels.size() != expected)
        throw std::invalid_argument("an image needs width × height × 4 bytes");
}

std::array<std::uint8_t, 4> Picture::PixelAt(int x, int y) const {
    // No range check is made. At width 3, pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20.
    const auto offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x) * BytesPerPixel;
    return {_pixels[offset], _pixels[offset + 1], _pixels[offset + 2], _pixels[offset + 3]};
}

} // namespace Platform
