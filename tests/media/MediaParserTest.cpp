#include "media/MediaParser.h"

#include <gtest/gtest.h>

using namespace Vesk::Data;
using Vesk::Utils::MediaParser;

namespace {

constexpr auto Flat = ProjectionType::Flat;
constexpr auto E180 = ProjectionType::Equirectangular180;
constexpr auto E360 = ProjectionType::Equirectangular360;
constexpr auto Mono = StereoPacking::Mono;
constexpr auto TB = StereoPacking::TopBottom;
constexpr auto LR = StereoPacking::LeftRight;

TEST(MediaParser, GuessesTheFormatFromAFileName) {
    struct Case {
        std::optional<std::string_view> name;
        ProjectionType projection;
        StereoPacking stereo;
    };
    const Case cases[] = {
        {std::nullopt, Flat, Mono},
        {"", Flat, Mono},
        // Words and numbers that merely contain a keyword.
        {"My_Tour_360", E360, Mono},
        {"football_180", E180, Mono},
        {"mountain.jpg", Flat, Mono},
        {"IMG_20180512.jpg", Flat, Mono},
        {"clip_1800kbps", Flat, Mono},
        {"TOUR", Flat, Mono},
        {"x1360_", Flat, Mono},
        // Keywords that stand apart.
        {"clip_tb", Flat, TB},
        {"cliptb", Flat, TB},
        {"360TB", E360, TB},
        {"tripLR", Flat, LR},
        {"Movie.HOU", Flat, TB},
        {"x_LRF", Flat, LR},
        {"clip_tbh.mp4", Flat, TB},
        {"clipTBVideo", Flat, TB},
        {"cliptbVideo", Flat, TB},
        {"pano_ou2", Flat, TB},
        {"vr1803d", E180, LR},
        {"holiday3D", Flat, LR},
        {"a_360_180", E360, Mono},
        {"beach_180_sbs.mp4", E180, LR},
        {"Concert-Top-Bottom", Flat, TB},
        {"show_over-under_360", E360, TB},
        {"side-by-side", Flat, LR},
        {"Left-Right", Flat, LR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name.value_or("(absent)")));
        auto format = MediaParser::ParseFromFileName(c.name);
        EXPECT_EQ(format.projection, c.projection);
        EXPECT_EQ(format.stereo, c.stereo);
    }
}

TEST(MediaParser, ReadsWholeKeywordsInAnyCase) {
    const std::pair<std::optional<std::string_view>, ProjectionType> projections[] = {
        {std::nullopt, ProjectionType::Undefined},
        {"", ProjectionType::Undefined},
        {"360", E360},
        {"180", E180},
        {"Flat", Flat},
        {"FLAT", Flat},
        {"360°", ProjectionType::Undefined},
        {" 360", ProjectionType::Undefined},
    };
    for (const auto& [text, expected] : projections) EXPECT_EQ(MediaParser::ParseProjection(text), expected);

    const std::pair<std::optional<std::string_view>, StereoPacking> packings[] = {
        {std::nullopt, Mono}, {"", Mono},   {"tb", TB},     {"Ou", TB},           {"sbs", LR},
        {"LR", LR},           {"3d", Mono}, {"none", Mono}, {"top-bottom", Mono},
    };
    for (const auto& [text, expected] : packings) EXPECT_EQ(MediaParser::ParseStereoPacking(text), expected);

    const std::pair<std::optional<std::string_view>, MediaType> types[] = {
        {std::nullopt, MediaType::Undefined}, {"", MediaType::Undefined},  {"video", MediaType::Video},
        {"VIDEO", MediaType::Video},          {"Image", MediaType::Image}, {"photo", MediaType::Undefined},
        {"videos", MediaType::Undefined},
    };
    for (const auto& [text, expected] : types) EXPECT_EQ(MediaParser::ParseMediaType(text), expected);
}

} // namespace
