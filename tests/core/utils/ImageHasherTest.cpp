#include "OffscreenContext.h"

#include "core/utils/ImageHasher.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using ImageHashing::ImageHasher;
using Platform::Texture;
using Platform::TextureFormat;

namespace {

using Rgb = std::array<std::uint8_t, 3>;

// A texture of the given size whose pixel (x, y), from the top-left, has the colour the function gives.
std::unique_ptr<Texture> Paint(int width, int height, const std::function<Rgb(int, int)>& colourAt) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb colour = colourAt(x, y);
            pixels.insert(pixels.end(), {colour[0], colour[1], colour[2], 255});
        }
    auto texture = std::make_unique<Texture>(width, height, TextureFormat::Rgba8);
    texture->Upload(pixels);
    return texture;
}

class ImageHasherTest : public testing::Test {
protected:
    void SetUp() override {
        if (!_context.Error().empty()) GTEST_SKIP() << "no offscreen GL context: " << _context.Error();
    }
    OffscreenContext _context{16, 16};
};

TEST_F(ImageHasherTest, HashesRegionsByTheirBrightnessAgainstTheMean) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    const struct {
        const char* name;
        std::function<Rgb(int, int)> colourAt;
        int x, y, width, height;
        std::uint64_t hash;
    } cases[] = {
        {"one colour sets every bit",
         [](int, int) {
             return Rgb{90, 140, 30};
         },
         0, 0, 16, 16, ~std::uint64_t{0}},
        // The fifth column samples exactly between black and white: 127, above the mean of 111.
        {"dark left, light right", [&](int x, int) { return x < 8 ? black : white; }, 0, 0, 16, 16,
         0x0F0F0F0F0F0F0F0FULL},
        {"dark top, light bottom", [&](int, int y) { return y < 8 ? black : white; }, 0, 0, 16, 16,
         0x00000000FFFFFFFFULL},
        // Samples start on the region's edge, between the last dark texel and the first light one.
        {"a region from the edge of the light half", [&](int x, int) { return x < 8 ? black : white; }, 8, 0, 8, 16,
         0x7F7F7F7F7F7F7F7FULL},
        {"a region inside the light half", [&](int x, int) { return x < 8 ? black : white; }, 9, 0, 7, 16,
         ~std::uint64_t{0}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto texture = Paint(16, 16, testCase.colourAt);
        EXPECT_EQ(ImageHasher::AverageHash(*texture, testCase.x, testCase.y, testCase.width, testCase.height),
                  testCase.hash);
    }
}

TEST_F(ImageHasherTest, SimilarityIsTheShareOfEqualBits) {
    const std::uint64_t hash = 0x0123456789ABCDEFULL;
    EXPECT_EQ(ImageHasher::Similarity(hash, hash), 100.0);
    EXPECT_EQ(ImageHasher::Similarity(hash, ~hash), 0.0);
    EXPECT_EQ(ImageHasher::Similarity(hash, hash ^ (std::uint64_t{1} << 40)), 98.4375);
    EXPECT_EQ(ImageHasher::Similarity(0, 0xFFFFFFFFULL), 50.0);
}

TEST_F(ImageHasherTest, ScalingSamplesFromTheRegionsCornerOneCellApart) {
    // Columns 0 to 3 red, 4 to 7 green, 8 to 11 blue, 12 to 15 white.
    const auto texture = Paint(16, 4, [](int x, int) {
        const Rgb colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        return colours[x / 4];
    });
    const auto four = ImageHasher::ScaleTextureToColorsArray(*texture, 0, 0, 16, 4, 4, 1);
    ASSERT_EQ(four.size(), 4u);
    // Each sample lies on the left edge of a band, half a texel from its neighbour: an even mix of the two.
    EXPECT_EQ(four[0], Platform::Colour(1, 0, 0, 1)) << "the left edge clamps";
    EXPECT_EQ(four[1], Platform::Colour(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(four[3], Platform::Colour(0.5f, 0.5f, 1, 1));

    const auto corner = ImageHasher::ScaleTextureToColorsArray(*texture, 9, 1, 6, 2, 1, 1);
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0], Platform::Colour(0, 0, 1, 1)) << "one sample is the region's corner";
}

} // namespace
