#pragma once

#include "platform/render/Opacity.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

// A decoded picture in memory: rows top first, four bytes a pixel (red, green, blue, alpha, straight alpha),
// rows packed with no padding. Move-only, so that a large picture is never copied by accident. Any thread; one
// at a time.
class Picture {
public:
    Picture() = default;
    // `pixels` holds width × height × 4 bytes; otherwise std::invalid_argument. `opacity` is what the maker
    // knows of the alpha bytes: Opaque promises that every one is 255.
    Picture(int width, int height, std::vector<std::uint8_t> pixels, Opacity opacity = Opacity::Translucent);
    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    static constexpr int BytesPerPixel = 4;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    Platform::Opacity Opacity() const { return _opacity; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    // One pixel from the top-left corner; the position must lie inside.
    std::array<std::uint8_t, 4> PixelAt(int x, int y) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    Platform::Opacity _opacity = Platform::Opacity::Translucent;
};

} // namespace Platform
