/*
 * Builds pictures out of other pictures by cutting, shrinking and joining them, and converts them
 * for a video encoder. Operations that return a picture allocate a new one and leave their sources
 * alone; the two joins allocate the full size first and then draw both parts through Place. Copies
 * go row by row because the two pictures may differ in stride. Sizes and positions are checked
 * before a pixel is written.
 */
#include "samples/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Samples {

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height * 3, 0) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a size");
}

Picture Picture::Crop(int x, int y, int width, int height) const {
    // The far edges are exclusive: in a picture 100 wide, x = 60 with a width of 40 fits, and a
    // width of 41 throws.
    if (x < 0 || y < 0 || x + width > _width || y + height > _height) throw std::out_of_range("crop outside picture");
    Picture part(width, height);
    for (int row = 0; row < height; ++row)
        std::memcpy(part.Row(row), Row(y + row) + static_cast<std::ptrdiff_t>(x) * 3, part.Stride());
    return part;
}

// An odd side is rounded down and its last box takes in three pixels: 5 rows become 2, made from
// rows 0 to 1 and 2 to 4. A side of 1 would become 0, which the constructor refuses.
Picture Picture::HalfSize() const { return ScaledDown(_width / 2, _height / 2); }

Picture Picture::ScaledDown(int width, int height) const {
    if (width > _width || height > _height) throw std::invalid_argument("scaling up");
    Picture small(width, height);
    for (int y = 0; y < height; ++y) {
        // Each box starts where the one before it ended, so every source row counts exactly once:
        // 7 rows into 3 give rows 0 to 1, 2 to 3 and 4 to 6.
        const int top = y * _height / height;
        const int bottom = std::max(top + 1, (y + 1) * _height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * _width / width;
            const int right = std::max(left + 1, (x + 1) * _width / width);
            unsigned sums[3] = {0, 0, 0};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += Row(sy)[sx * 3 + channel];
            const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
            // Adding half the count rounds to the nearest value instead of down: a sum of 10 over
            // 4 pixels gives (10 + 2) / 4 = 3.
            for (int channel = 0; channel < 3; ++channel)
                small.Row(y)[x * 3 + channel] = static_cast<std::uint8_t>((sums[channel] + count / 2) / count);
        }
    }
    return small;
}

Picture Picture::Stacked(const Picture& top, const Picture& bottom) {
    if (top.Width() != bottom.Width()) throw std::invalid_argument("stacking pictures of different widths");
    Picture both(top.Width(), top.Height() + bottom.Height());
    both.Place(top, 0, 0);
    both.Place(bottom, 0, top.Height());
    return both;
}

Picture Picture::SideBySide(const Picture& left, const Picture& right) {
    if (left.Height() != right.Height()) throw std::invalid_argument("pairing pictures of different heights");
    Picture both(left.Width() + right.Width(), left.Height());
    both.Place(left, 0, 0);
    both.Place(right, left.Width(), 0);
    return both;
}

void Picture::Place(const Picture& tile, int x, int y) {
    if (x < 0 || y < 0 || x + tile.Width() > _width || y + tile.Height() > _height)
        throw std::out_of_range("tile outside picture");
    for (int row = 0; row < tile.Height(); ++row)
        std::memcpy(Row(y + row) + static_cast<std::ptrdiff_t>(x) * 3, tile.Row(row), tile.Stride());
}

void Picture::WriteI420(std::span<std::uint8_t> into) const {
    if (_width % 2 || _height % 2) throw std::invalid_argument("4:2:0 needs an even size");
    if (into.size() < I420Size()) throw std::invalid_argument("buffer too small");
    const size_t lumaSize = static_cast<size_t>(_width) * _height;
    std::uint8_t* luma = into.data();
    std::uint8_t* blue = luma + lumaSize;
    // Each chroma plane has a quarter of the luma's samples. For 4 by 2 pixels, Y takes bytes 0 to
    // 7, U 8 to 9 and V 10 to 11.
    std::uint8_t* red = blue + lumaSize / 4;
    // The cast cuts off the fraction, so the added half rounds to nearest: white comes to about
    // 234.99 and is stored as 235.
    const auto clamp = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    for (int y = 0; y < _height; ++y) {
        const std::uint8_t* row = Row(y);
        for (int x = 0; x < _width; ++x) {
            const float r = row[static_cast<std::ptrdiff_t>(x) * 3], g = row[x * 3 + 1], b = row[x * 3 + 2];
            luma[static_cast<size_t>(y) * _width + x] = clamp(16 + (0.1826f * r + 0.6142f * g + 0.0620f * b));
        }
    }
    for (int y = 0; y < _height / 2; ++y) {
        for (int x = 0; x < _width / 2; ++x) {
            float r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint8_t* pixel = Row(y * 2 + dy) + static_cast<std::ptrdiff_t>(x * 2 + dx) * 3;
                    r += static_cast<float>(pixel[0]) * 0.25f, g += static_cast<float>(pixel[1]) * 0.25f,
                        b += static_cast<float>(pixel[2]) * 0.25f;
                }
            const size_t at = static_cast<size_t>(y) * (_width / 2) + x;
            // The three factors add up to zero here and in the next line, so a grey pixel gives
            // 128 in both planes.
            blue[at] = clamp(128 + (-0.1006f * r - 0.3386f * g + 0.4392f * b));
            red[at] = clamp(128 + (0.4392f * r - 0.3989f * g - 0.0403f * b));
        }
    }
}

} // namespace Samples
