#include "core/commands/UrlParser.h"
#include "core/utils/SafeText.h"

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
        {"https://ana:pw@cdn:8080/v.mp4?t=1", "https://cdn:8080/v.mp4?t=1"},
        {"talvovr://url=https://ana:pw@cdn/v.mp4", "talvovr://url=https://cdn/v.mp4"},
        {"talvovr://open?url=https%3a%2f%2fana%3apw%40cdn%2Ffeed.json",
         "talvovr://open?url=https%3a%2f%2fcdn%2Ffeed.json"},
        // An "@" beyond the authority is no user information.
        {"https://cdn/@ana/clip.mp4", "https://cdn/@ana/clip.mp4"},
        {"/var/mobile/clip@2x.mp4", "/var/mobile/clip@2x.mp4"},
        {"not a link", "not a link"},
    };
    for (const auto& testCase : cases) EXPECT_EQ(Vesk::Utils::SafeText::Of(testCase.text), testCase.safe);
}

} // namespace
