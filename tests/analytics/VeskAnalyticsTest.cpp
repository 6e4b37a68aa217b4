#include "analytics/VeskAnalytics.h"

#include "AnalyticsScope.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Vesk::Analytics;
using Platform::AnalyticsValue;
using Platform::ConsentIntent;
using Vesk::Data::MediaType;

namespace {

using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// A session left running by one test would change the rules for the next.
void EndAnySession() {
    AnalyticsScope scope;
    VeskAnalytics::SessionEvents::SessionEnd({});
}

class VeskAnalyticsTest : public testing::Test {
protected:
    void SetUp() override { EndAnySession(); }
    void TearDown() override { EndAnySession(); }
};

struct EventCase {
    std::string label;
    std::function<void()> report;
    std::string name;
    Parameters parameters;
};

TEST_F(VeskAnalyticsTest, EachReportSendsItsNameAndTypedParameters) {
    using namespace std::string_literals;
    const std::vector<EventCase> cases = {
        {"absent error text goes as null",
         [] {
             VeskAnalytics::MediaEvents::MediaPlaySuccess({"https", ".mp4", "https://h/a.mp4", std::nullopt});
         },
         "MediaPlaySuccess",
         {{"mediaSourceType", "https"s},
          {"mediaFileExtension", ".mp4"s},
          {"mediaUrl", "https://h/a.mp4"s},
          {"mediaError", "null"s}}},
        {"empty error text stays empty",
         [] {
             VeskAnalytics::MediaEvents::MediaPlayFail({"http", "", "http://h/x", ""});
         },
         "MediaPlayFail",
         {{"mediaSourceType", "http"s}, {"mediaFileExtension", ""s}, {"mediaUrl", "http://h/x"s}, {"mediaError", ""s}}},
        {"a record without any medium",
         [] { VeskAnalytics::MediaEvents::MediaPlayEnd({}); },
         "MediaPlayEnd",
         {{"mediaSourceType", "null"s},
          {"mediaFileExtension", "null"s},
          {"mediaUrl", "null"s},
          {"mediaError", "null"s}}},
        {"quality index keeps its integer type",
         [] {
             VeskAnalytics::MediaEvents::QualityChange({"https", ".mp4", "https://h/a.mp4", 2, ""});
         },
         "QualityChange",
         {{"mediaSourceType", "https"s},
          {"mediaFileExtension", ".mp4"s},
          {"mediaUrl", "https://h/a.mp4"s},
          {"qualityIndex", std::int32_t{2}},
          {"qualityTitle", ""s}}},
        {"content address opens a local file",
         [] {
             VeskAnalytics::OpenEvents::TrackOpen("content://media/external/video/7", MediaType::Video, "gallery",
                                                  false);
         },
         "OpenLocalFile",
         {{"mediaUrl", "content://media/external/video/7"s},
          {"mediaType", "Video"s},
          {"openSourceLocation", "gallery"s},
          {"isDeepLink", false}}},
        {"absolute path opens a local file, absent location as empty",
         [] { VeskAnalytics::OpenEvents::TrackOpen("/home/u/a.jpg", MediaType::Image, std::nullopt, true); },
         "OpenLocalFile",
         {{"mediaUrl", "/home/u/a.jpg"s}, {"mediaType", "Image"s}, {"openSourceLocation", ""s}, {"isDeepLink", true}}},
        {"web address opens a URL",
         [] { VeskAnalytics::OpenEvents::TrackOpen("https://h/v.mp4", MediaType::Undefined, "", true); },
         "OpenUrl",
         {{"mediaUrl", "https://h/v.mp4"s},
          {"mediaType", "Undefined"s},
          {"openSourceLocation", ""s},
          {"isDeepLink", true}}},
        {"invalid address: absent becomes empty",
         [] { VeskAnalytics::OpenEvents::InvalidUrl(std::nullopt, "missing"); },
         "InvalidUrl",
         {{"mediaUrl", ""s}, {"openErrorReason", "missing"s}}},
        {"unsupported file: absent stays absent",
         [] { VeskAnalytics::OpenEvents::UnsupportedFile(std::nullopt); },
         "UnsupportedFile",
         {{"mediaUrl", "null"s}, {"openErrorReason", "unsupported_extension"s}}},
        {"gyroscope state",
         [] { VeskAnalytics::GyroEvents::GyroModeChanged({true}); },
         "GyroModeChanged",
         {{"enabled", true}}},
        {"VR mode", [] { VeskAnalytics::VrEvents::VrModeExited({"ui"}); }, "VrModeExited", {{"vrSource", "ui"s}}},
        {"recenter",
         [] { VeskAnalytics::VrEvents::Recenter({"trigger"}); },
         "Recenter",
         {{"recenterSource", "trigger"s}}},
        {"a text payload", [] { VeskAnalytics::RecordEvent("Note", "hello"); }, "Note", {{"data", "hello"s}}},
        {"no payload", [] { VeskAnalytics::RecordEvent("Bare"); }, "Bare", {{"data", "null"s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AnalyticsScope scope;
        c.report();
        ASSERT_EQ(scope.client.events.size(), 1u);
        EXPECT_EQ(scope.client.events[0].name, c.name);
        EXPECT_EQ(scope.client.events[0].parameters, c.parameters);
    }
}

TEST_F(VeskAnalyticsTest, CredentialsOfAnAddressReachNeitherTheServiceNorTheLog) {
    AnalyticsScope scope;
    LogRecorder log;
    const std::string url = "https://anna:s3cret@media.example/a.mp4";
    VeskAnalytics::MediaEvents::MediaPlaySuccess({"https", ".mp4", url, ""});
    VeskAnalytics::MediaEvents::QualityChange({"https", ".mp4", url, 1, "HD"});
    VeskAnalytics::OpenEvents::TrackOpen(url, MediaType::Video, "", false);
    VeskAnalytics::OpenEvents::InvalidUrl(url, "missing");
    VeskAnalytics::OpenEvents::UnsupportedFile(url);
    ASSERT_EQ(scope.client.events.size(), 5u);
    for (const auto& event : scope.client.events) {
        SCOPED_TRACE(event.name);
        const auto url = std::find_if(event.parameters.begin(), event.parameters.end(),
                                      [](const auto& parameter) { return parameter.first == "mediaUrl"; });
        ASSERT_NE(url, event.parameters.end());
        EXPECT_EQ(std::get<std::string>(url->second), "https://media.example/a.mp4");
    }
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(VeskAnalyticsTest, EventsBeforeTheServicesAreInitializedAreLost) {
    AnalyticsScope scope;
    Platform::CloudServices::Reset();
    LogRecorder log;
    VeskAnalytics::VrEvents::VrModeEntered({"ui"});
    VeskAnalytics::Flush();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, Platform::LogLevel::Warning);
    EXPECT_TRUE(log.lines[0].text.starts_with("Analytics event 'VrModeEntered'"));
    EXPECT_NE(log.lines[0].text.find("not initialized"), std::string::npos);

    Platform::CloudServices::Initialize("test");
    VeskAnalytics::Flush();
    EXPECT_TRUE(scope.client.events.empty());
    EXPECT_EQ(scope.client.flushes, 1);
}

TEST_F(VeskAnalyticsTest, OnlyGrantedAnalyticsIsRecordedOrUploaded) {
    for (const auto intent : {ConsentIntent::Unspecified, ConsentIntent::Denied, ConsentIntent::Granted}) {
        SCOPED_TRACE(static_cast<int>(intent));
        AnalyticsScope scope;
        // The ads intent alone grants nothing.
        scope.client.SetConsent({ConsentIntent::Granted, intent});
        VeskAnalytics::GyroEvents::GyroModeChanged({false});
        VeskAnalytics::Flush();
        const bool granted = intent == ConsentIntent::Granted;
        EXPECT_EQ(scope.client.events.size(), granted ? 1u : 0u);
        EXPECT_EQ(scope.client.flushes, granted ? 1 : 0);
    }
}

TEST_F(VeskAnalyticsTest, FailuresOfTheClientAreLoggedAndGoNoFurther) {
    AnalyticsScope scope;
    scope.client.failing = true;
    LogRecorder log;
    EXPECT_NO_THROW(VeskAnalytics::VrEvents::Recenter({"trigger"}));
    EXPECT_NO_THROW(VeskAnalytics::Flush());
    EXPECT_TRUE(log.Contains("Failed to send analytics event 'Recenter': client broke"));
    EXPECT_TRUE(log.Contains("Failed to flush analytics: upload broke"));
}

TEST_F(VeskAnalyticsTest, OneSessionAtATime) {
    AnalyticsScope scope;
    VeskAnalytics::SessionEvents::SessionEnd({"1.0", "linux", 0});
    EXPECT_TRUE(scope.client.events.empty());
    EXPECT_EQ(scope.client.flushes, 0);
    EXPECT_EQ(VeskAnalytics::GetSessionSeconds(), 0);

    VeskAnalytics::SessionEvents::SessionStart({"1.0", "linux", 0});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // A second start neither reports nor restarts the clock.
    VeskAnalytics::SessionEvents::SessionStart({"1.0", "linux", 0});
    EXPECT_GE(VeskAnalytics::GetSessionSeconds(), 0.03);
    EXPECT_EQ(scope.client.Names(), std::vector<std::string>{"SessionStart"});

    VeskAnalytics::SessionEvents::SessionEnd({"1.0", "linux", 2.5});
    EXPECT_EQ(scope.client.Names(), (std::vector<std::string>{"SessionStart", "SessionEnd"}));
    EXPECT_EQ(
        scope.client.events[1].parameters,
        (Parameters{{"appVersion", std::string("1.0")}, {"platform", std::string("linux")}, {"sessionSeconds", 2.5}}));
    EXPECT_EQ(scope.client.flushes, 1);
    EXPECT_EQ(VeskAnalytics::GetSessionSeconds(), 0);
}

TEST_F(VeskAnalyticsTest, ASessionStartedWhileTheServicesAreDownStillCounts) {
    AnalyticsScope scope;
    Platform::CloudServices::Reset();
    VeskAnalytics::SessionEvents::SessionStart({"1.0", "linux", 0});
    Platform::CloudServices::Initialize("test");
    VeskAnalytics::SessionEvents::SessionStart({"1.0", "linux", 0});
    VeskAnalytics::SessionEvents::SessionEnd({"1.0", "linux", 1});
    EXPECT_EQ(scope.client.Names(), std::vector<std::string>{"SessionEnd"});
}

TEST(VeskAnalyticsAddressTest, SourceTypeAndExtension) {
    struct Case {
        std::optional<std::string> url;
        std::string sourceType;
        std::string extension;
    };
    const std::vector<Case> cases = {
        {"https://cdn.example/v/clip.mp4", "https", ".mp4"},
        {"http://cdn.example/clip.MOV?token=1&x=.y#t=3", "http", ".MOV"},
        {"https://cdn.example/folder.v2/clip", "https", ""},
        {"https://cdn.example/clip.", "https", ""},
        {"https://cdn.example", "https", ""},
        {"/home/u/archive.tar.gz", "local_file", ".gz"},
        {"file:///home/u/a.jpg", "local_file", ".jpg"},
        {"content://media/external/images/12", "content", ""},
        {"ftp://host/a.mp4", "unknown", ".mp4"},
        {std::string("/home/u/a\0.mp4", 14), "local_file", ""},
        {"", "unknown", ""},
        {std::nullopt, "unknown", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("(absent)"));
        EXPECT_EQ(VeskAnalytics::GetMediaSourceType(c.url), c.sourceType);
        EXPECT_EQ(VeskAnalytics::GetMediaFileExtension(c.url), c.extension);
    }
}

} // namespace
