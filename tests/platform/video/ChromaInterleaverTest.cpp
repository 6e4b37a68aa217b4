#include "platform/video/ChromaInterleaver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Platform::ChromaInterleaver;
using Platform::VideoPlane;

namespace {

// A plane whose sample at (x, y) is `first` + y * 16 + x, with `stride` bytes to a row; `rows` of them, of
// which the last may be cut short by `missing` bytes, as a damaged buffer could be.
std::vector<std::uint8_t> Samples(int width, int rows, int stride, int first, size_t missing = 0) {
    std::vector<std::uint8_t> bytes(static_cast<size_t>(stride) * (rows - 1) + static_cast<size_t>(width), 0xEE);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            bytes[static_cast<size_t>(y * stride + x)] = static_cast<std::uint8_t>(first + y * 16 + x);
    bytes.resize(bytes.size() - missing);
    return bytes;
}

struct Case {
    const char* name;
    int width, height, uStride, vStride;
    size_t vMissing;
    int rowsPaired; // rows whose pairs are checked; the rest of a short plane stays as it was
};

} // namespace

TEST(ChromaInterleaverTest, PairsEachSampleOfUWithThatOfVWhateverTheStrides) {
    // Widths below and above a vector's width and odd ones, padded rows, and a plane shorter than its rows.
    const Case cases[] = {
        {"one sample", 1, 1, 1, 1, 0, 1},
        {"odd width, packed", 13, 3, 13, 13, 0, 3},
        {"wide, padded differently", 67, 4, 80, 96, 0, 4},
        {"last row of V cut short", 40, 3, 40, 48, 5, 2},
    };
    ChromaInterleaver interleaver;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto u = Samples(item.width, item.height, item.uStride, 0);
        const auto v = Samples(item.width, item.height, item.vStride, 128, item.vMissing);
        const VideoPlane pairs = interleaver.Interleave({u, item.width, item.height, item.uStride},
                                                        {v, item.width, item.height, item.vStride});
        EXPECT_EQ(pairs.width, item.width);
        EXPECT_EQ(pairs.height, item.height);
        ASSERT_EQ(pairs.stride, item.width * 2);
        ASSERT_EQ(pairs.bytes.size(), static_cast<size_t>(item.width * 2 * item.height));
        for (int y = 0; y < item.rowsPaired; ++y)
            for (int x = 0; x < item.width; ++x) {
                const size_t at = static_cast<size_t>(y * pairs.stride + 2 * x);
                ASSERT_EQ(pairs.bytes[at], static_cast<std::uint8_t>(y * 16 + x)) << x << "," << y;
                ASSERT_EQ(pairs.bytes[at + 1], static_cast<std::uint8_t>(128 + y * 16 + x)) << x << "," << y;
            }
    }
}
