#include "OffscreenContext.h"

#include "LogRecorder.h"
#include "platform/render/MipLevels.h"
#include "platform/render/TextureReadback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Platform;

// Every channel of every pixel holds the values given, pixel by pixel.
Picture Channels(int width, int height, const std::vector<int>& values) {
    std::vector<std::uint8_t> pixels;
    for (int value : values)
        for (int channel = 0; channel < 4; ++channel) pixels.push_back(static_cast<std::uint8_t>(value));
    return Picture(width, height, std::move(pixels));
}

std::string Sizes(const std::vector<Picture>& levels) {
    std::string text;
    for (const Picture& level : levels)
        text += std::to_string(level.Width()) + "x" + std::to_string(level.Height()) + " ";
    return text;
}

TEST(MipLevelsTest, EachLevelHalvesTheOneAboveDownToOnePixel) {
    const std::vector<std::pair<std::pair<int, int>, std::string>> cases{
        {{4, 2}, "2x1 1x1 "}, {{5, 3}, "2x1 1x1 "}, {{1, 4}, "1x2 1x1 "}, {{8, 8}, "4x4 2x2 1x1 "}, {{1, 1}, ""}};
    for (const auto& [size, expected] : cases) {
        const auto [width, height] = size;
        const Picture picture(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4));
        EXPECT_EQ(Sizes(MipLevels::Make(picture)), expected) << width << "x" << height;
    }
}

TEST(MipLevelsTest, APixelIsTheRoundedMeanOfThePixelsItCovers) {
    // 4x2: the left 2x2 averages to (0 + 10 + 20 + 31 + 2) / 4 = 15, the right one to 200; the 1x1 below them,
    // with one side of one pixel, averages each pixel with itself.
    const auto levels = MipLevels::Make(Channels(4, 2, {0, 10, 200, 200, 20, 31, 200, 200}));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Pixels()[0], 15);
    EXPECT_EQ(levels[0].Pixels()[4], 200);
    EXPECT_EQ(levels[1].Pixels()[0], (15 + 15 + 200 + 200 + 2) / 4);
    // An odd last column is left out, as the halving drops it.
    const auto odd = MipLevels::Make(Channels(3, 1, {10, 20, 250}));
    EXPECT_EQ(odd[0].Pixels()[0], 15);
}

TEST(MipLevelsTest, ATextureFilledInBandsHoldsThePicture) {
    OffscreenContext context{8, 8};
    std::vector<int> values;
    for (int pixel = 0; pixel < 6 * 5; ++pixel) values.push_back(pixel * 8);
    const Picture picture = Channels(6, 5, values);
    Texture texture(6, 5, TextureFormat::Rgba8, Mipmaps::On);
    const std::size_t row = 6 * 4;
    texture.UpdateLevel(0, 0, 2, picture.Pixels().subspan(0, 2 * row));
    texture.UpdateLevel(0, 2, 3, picture.Pixels().subspan(2 * row));
    const auto levels = MipLevels::Make(picture);
    for (std::size_t level = 0; level < levels.size(); ++level)
        texture.UpdateLevel(static_cast<int>(level) + 1, 0, levels[level].Height(), levels[level].Pixels());
    const Picture back = TextureReadback::Read(texture);
    ASSERT_EQ(back.Pixels().size(), picture.Pixels().size());
    EXPECT_TRUE(std::equal(back.Pixels().begin(), back.Pixels().end(), picture.Pixels().begin()));

    LogRecorder log;
    texture.UpdateLevel(0, 4, 2, picture.Pixels());
    texture.UpdateLevel(1, 0, 2, std::span<const std::uint8_t>(picture.Pixels()).subspan(0, 4));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const auto& line) { return line.text.find("do not fit") != std::string::npos; }),
              2);
    EXPECT_TRUE(
        std::equal(back.Pixels().begin(), back.Pixels().end(), TextureReadback::Read(texture).Pixels().begin()));
}

} // namespace
