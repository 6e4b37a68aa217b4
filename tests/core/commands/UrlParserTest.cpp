#include "core/commands/UrlParser.h"
#include "core/commands/SafeText.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using Parameters = std::map<std::string, std::string>;

TEST(UrlParser, ReadsAppLinksLooselyAndOtherAddressesAsUrlQueries) {
    const struct {
        std::optional<std::string> url;
        Parameters parameters;
    } cases[] = {
        {std::nullopt, {}},
        {"", {}},
        // App links: the last of a repeated key wins, a part without "=" is skipped, "+" stays.
        {"talvovr://play?a=1&&b=x%2Fy&a=2&c", {{"a", "2"}, {"b", "x/y"}}},
        {"talvovr://projection=360&stereo=a+b", {{"projection", "360"}, {"stereo", "a+b"}}},
        {"talvovr://play?bad=%zz", {{"bad", "%zz"}}},
        // URL queries: "+" is a blank, repeated keys are joined, values without a key are skipped.
        {"https://cdn.example.org/clip.mp4?projection=180&stereo=sbs", {{"projection", "180"}, {"stereo", "sbs"}}},
        {"https://cdn.example.org/a.mp4?t=a+b&t=c%2Bd&lone&=x#frag", {{"t", "a b,c+d"}}},
        {"/sdcard/clip.mp4?projection=360", {}},
        {"not an address", {}},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(UrlParser::ParseQueryParameters(testCase.url), testCase.parameters)
            << testCase.url.value_or("(absent)");
}

TEST(SafeText, LeavesOutCredentialsWhereverAnAddressStands) {
    const struct {
        std::string text;
        std::string safe;
    } cases[] = {
        {"https://ana:s3cret@cdn.example.org/a.mp4", "https://cdn.example.org/a.mp4"},
        {"talvovr://play?url=https://ana:p@ss@cdn.example.org/a.mp4&vr=true",
         "talvovr://play?url=https://cdn.example.org/a.mp4&vr=true"},
        {"talvovr://play?url=https%3A%2F%2Fana%3As3cret%40cdn.example.org%2Fa.mp4",
         "talvovr://play?url=https%3A%2F%2Fcdn.example.org%2Fa.mp4"},
        {"Query: url=HTTPS%3A%2F%2Fana%40cdn.example.org&b=ftp://x@y",
         "Query: url=HTTPS%3A%2F%2Fcdn.example.org&b=ftp://y"},
        {"mailto:ana@example.org is no authority", "mailto:ana@example.org is no authority"},
        {std::string("/private/a\0b.mp4", 16), "/private/a\\0b.mp4"},
    };
    for (const auto& testCase : cases) EXPECT_EQ(Vesk::Commands::SafeText::Of(testCase.text), testCase.safe);
}

} // namespace
