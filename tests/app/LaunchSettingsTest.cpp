#include "app/LaunchSettings.h"
#include "platform/base/Log.h"

#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace App;
using ::testing::HasSubstr;

namespace {

class LaunchSettingsTest : public ::testing::Test {
protected:
    std::variant<LaunchSettings, ProgramExit> Resolve(const std::vector<std::string_view>& arguments) const {
        return LaunchSettings::Resolve(arguments, "9.8.7", folder / "settings.json");
    }

    TemporaryFolder folder;
};

TEST_F(LaunchSettingsTest, HelpVersionAndWrongCommandLinesEndTheProgram) {
    struct Case {
        std::vector<std::string_view> arguments;
        int code;
        std::string_view message; // a part of what is printed
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0, "Usage: talvo-vesk [OPTION...] [FILE|LINK]"},
        {{"-h"}, 0, "--analytics-url URL"},
        {{"video.mp4", "--version"}, 0, "talvo-vesk 9.8.7\n"},
        {{"--bogus"}, 2, "unknown option '--bogus'"},
        {{"-x"}, 2, "unknown option '-x'"},
        {{"--bogus", "--help"}, 2, "unknown option '--bogus'"},
        {{"--help=yes"}, 2, "'--help' takes no value"},
        {{"--window"}, 2, "'--window' needs a value"},
        {{"--vr=yes"}, 2, "'--vr' takes no value"},
        {{"--media-host", "--window", "3x4"}, 2, "'--media-host' needs a value"},
        {{"--window", "1280"}, 2, "not '1280'"},
        {{"--window=1280x"}, 2, "not '1280x'"},
        {{"--window", "x720"}, 2, "not 'x720'"},
        {{"--window", "0x720"}, 2, "not '0x720'"},
        {{"--window", "-5x3"}, 2, "not '-5x3'"},
        {{"--window", "+5x3"}, 2, "not '+5x3'"},
        {{"--window", "12a0x720"}, 2, "not '12a0x720'"},
        {{"--window", "99999x100"}, 2, "not '99999x100'"},
        {{"--window", "1280x720x3"}, 2, "not '1280x720x3'"},
        {{std::string_view("a\0b.mp4", 7)}, 2, "holds a NUL character"},
        {{"a.mp4", "b.mp4"}, 2, "one FILE or LINK, not both 'a.mp4' and 'b.mp4'"},
        {{"a.mp4", "--", "--b.mp4"}, 2, "one FILE or LINK"},
        {{"--media-host", "ftp://media.example"}, 2, "not an http or https URL"},
        {{"--media-host", "media.example"}, 2, "not an http or https URL"},
        {{"--site-host=https://"}, 2, "names no host"},
        {{"--site-host=https://:8080/x"}, 2, "names no host"},
        {{"--analytics-url", "https://a.example/a b"}, 2, "characters a URL may not"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(testCase.arguments, " ")));
        const auto result = Resolve(testCase.arguments);
        const auto* exit = std::get_if<ProgramExit>(&result);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->code, testCase.code);
        EXPECT_THAT(exit->message, HasSubstr(testCase.message));
        if (testCase.code != 0) {
            EXPECT_EQ(std::ranges::count(exit->message, '\n'), 1) << "one line: " << exit->message;
        }
    }
}

TEST_F(LaunchSettingsTest, ValidCommandLinesGiveTheirSettings) {
    struct Case {
        std::vector<std::string_view> arguments;
        HostSettings hosts;
        std::optional<WindowSize> window;
        std::string target;
        bool startInVr = false;
    };
    const std::vector<Case> cases = {
        {{}, {}, std::nullopt, ""},
        {{"--vr", "photo.jpg"}, {}, std::nullopt, "photo.jpg", true},
        {{"--window", "1280x720", "video.mp4"}, {}, WindowSize{1280, 720}, "video.mp4"},
        {{"--window", "640X360", "--window=360x640"}, {}, WindowSize{360, 640}, ""},
        {{"--media-host=https://media.example", "--site-host", "http://user@site.example:8080/path?q#f",
          "--analytics-url", "HTTPS://[::1]:9000/events", "vesk://play?url=https%3A%2F%2Fx"},
         {"https://media.example", "http://user@site.example:8080/path?q#f", "HTTPS://[::1]:9000/events"},
         std::nullopt,
         "vesk://play?url=https%3A%2F%2Fx"},
        {{"--", "--window"}, {}, std::nullopt, "--window"},
        {{"-"}, {}, std::nullopt, "-"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(testCase.arguments, " ")));
        const auto result = Resolve(testCase.arguments);
        const auto* settings = std::get_if<LaunchSettings>(&result);
        ASSERT_NE(settings, nullptr) << std::get<ProgramExit>(result).message;
        EXPECT_EQ(settings->hosts.mediaHost, testCase.hosts.mediaHost);
        EXPECT_EQ(settings->hosts.siteHost, testCase.hosts.siteHost);
        EXPECT_EQ(settings->hosts.analyticsUrl, testCase.hosts.analyticsUrl);
        EXPECT_EQ(settings->window, testCase.window);
        EXPECT_EQ(settings->target, testCase.target);
        EXPECT_EQ(settings->startInVr, testCase.startInVr);
    }
}

TEST_F(LaunchSettingsTest, OptionsWinOverTheSettingsFileAndABadFileOnlyWarns) {
    const std::string fullFile =
        R"({"media_host": "https://file-media.example", "site_host": "https://file-site.example",
            "analytics_url": "https://file-analytics.example/e", "unknown": 1})";
    struct Case {
        const char* name;
        std::optional<std::string> contents; // absent: no file
        std::vector<std::string_view> arguments;
        HostSettings hosts;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"no file", std::nullopt, {}, {}, false},
        {"file only",
         fullFile,
         {},
         {"https://file-media.example", "https://file-site.example", "https://file-analytics.example/e"},
         false},
        {"option over file",
         fullFile,
         {"--media-host", "https://option-media.example"},
         {"https://option-media.example", "https://file-site.example", "https://file-analytics.example/e"},
         false},
        {"broken file", R"({"media_host": "https://file-media.example")", {}, {}, true},
        {"not an object", R"(["https://file-media.example"])", {}, {}, true},
        {"broken file with options",
         "\x01garbage",
         {"--site-host", "https://option-site.example"},
         {"", "https://option-site.example", ""},
         true},
        {"bad members are skipped, good ones kept",
         R"({"media_host": "ftp://file-media.example", "site_host": 5, "analytics_url": "https://a.example"})",
         {},
         {"", "", "https://a.example"},
         true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::filesystem::remove(folder / "settings.json");
        if (testCase.contents) TemporaryFolder::WriteFile(folder / "settings.json", *testCase.contents);
        int warnings = 0;
        const Platform::Log::ListenerScope listener(
            [&](Platform::LogLevel level, std::string_view) { warnings += level == Platform::LogLevel::Warning; });

        const auto result = Resolve(testCase.arguments);
        const auto* settings = std::get_if<LaunchSettings>(&result);
        ASSERT_NE(settings, nullptr) << "a settings file never stops the start";
        EXPECT_EQ(settings->hosts.mediaHost, testCase.hosts.mediaHost);
        EXPECT_EQ(settings->hosts.siteHost, testCase.hosts.siteHost);
        EXPECT_EQ(settings->hosts.analyticsUrl, testCase.hosts.analyticsUrl);
        EXPECT_EQ(warnings > 0, testCase.warns);
    }
}

} // namespace
