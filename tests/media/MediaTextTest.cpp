#include "media/QualityLabels.h"
#include "media/TimeUtil.h"

#include <gtest/gtest.h>

#include <climits>

using Vesk::Quality::QualityLabels;

namespace {

TEST(QualityLabels, ShortensSourceTitles) {
    struct Case {
        std::optional<std::string_view> title;
        QualityLabels::Quality quality;
    };
    const Case cases[] = {
        {std::nullopt, {"Source", ""}}, {"", {"Source", ""}},
        {"AUTO", {"Auto", ""}},         {"auto 1080", {"1080p", ""}},
        {"4K", {"2160p", "4K"}},        {"1920x1080", {"1920p", "HD"}},
        {"8K 360", {"4096p", "8K"}},    {"smartphone 720", {"960p", ""}},
        {"Vive Pro", {"1920p", "HD"}},  {"PlayStation VR", {"1920p", "HD"}},
        {"4320p", {"4320p", "8K"}},     {"Low", {"Low", ""}},
        {"144", {"144p", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title.value_or("(absent)")));
        EXPECT_EQ(QualityLabels::Parse(c.title), c.quality);
    }
}

TEST(TimeUtil, FormatsClockTexts) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "00:00"},        {59, "00:59"}, {61, "01:01"},      {3599, "59:59"},           {3600, "1:00:00"},
        {36005, "10:00:05"}, {-5, "00:00"}, {INT_MIN, "00:00"}, {INT_MAX, "596523:14:07"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::FormatTime(seconds), text) << seconds;
}

} // namespace
