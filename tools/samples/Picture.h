#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Samples {

// An 8-bit RGB picture, rows from the top. Move it rather than copy it: the large ones hold megabytes.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint8_t* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * Stride(); }
    const std::uint8_t* Row(int y) const { return _pixels.data() + static_cast<size_t>(y) * Stride(); }
    size_t Stride() const { return static_cast<size_t>(_width) * 3; }
    std::span<const std::uint8_t> Bytes() const { return _pixels; }

    // The part from (x, y) of that size; it must lie inside.
    Picture Crop(int x, int y, int width, int height) const;
    // The picture at half the width and height, each pixel the mean of four: smooth edges from a sharp picture.
    Picture HalfSize() const;
    // Reduced to the given size by averaging boxes of pixels; the size must not exceed the picture's.
    Picture ScaledDown(int width, int height) const;
    // `top` above `bottom`, or `left` beside `right`; both of the same width, or of the same height.
    static Picture Stacked(const Picture& top, const Picture& bottom);
    static Picture SideBySide(const Picture& left, const Picture& right);
    // Draws `tile` with its top left corner at (x, y); it must lie inside.
    void Place(const Picture& tile, int x, int y);

    // Planar 4:2:0 YUV in the limited range of BT.709, as an encoder takes it: the Y plane, then U, then V,
    // each row `width` (or `width / 2`) bytes long. Width and height must be even.
    void WriteI420(std::span<std::uint8_t> into) const;
    size_t I420Size() const { return static_cast<size_t>(_width) * _height * 3 / 2; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

} // namespace Samples
