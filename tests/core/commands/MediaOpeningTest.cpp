#include "CommandContext.h"

#include "core/services/NativeMediaService.h"
#include "platform/device/PickerError.h"

#include "AnalyticsScope.h"
#include "LogRecorder.h"
#include "MainThreadWait.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <variant>

namespace {

using namespace Vesk;
using Data::MediaType;
using Data::ProjectionType;
using Data::StereoPacking;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Text(const Platform::AnalyticsValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// What the player holds after an opening, or the messages the user got instead, in one line.
std::string Outcome(CommandContext& app) {
    const auto theater = app.Get<Models::TheaterModel>();
    std::string flags = fmt::format("{}{}", theater->IsMediaInfoLoading() ? " info-loading" : "",
                                    theater->IsPlaybackLoading() ? " playback-loading" : "");
    if (!app.messages.empty()) return fmt::format("message {}{}", fmt::join(app.messages, ", "), flags);
    const auto player = app.Get<Models::PlayerModel>();
    if (!player->HasMedia()) return "nothing" + flags;
    const auto& medium = player->CurrentMedia();
    return fmt::format("{} {} {} {} \"{}\"{}{}", player->CurrentMediaUrl(), medium.type, medium.format.projection,
                       medium.format.stereo, medium.title.value_or("(none)"), player->IsPlayable ? "" : " still",
                       flags);
}

TEST(OpenMediaUrlCmd, WorksOutTypeFormatAndTitleFromTheAddress) {
    const struct {
        std::optional<std::string> path;
        MediaType type;
        std::string outcome;
    } cases[] = {
        {"https://cdn.example.org/v/movie_360_tb.mp4", MediaType::Undefined,
         "https://cdn.example.org/v/movie_360_tb.mp4 Video Equirectangular360 TopBottom \"common.loading\""},
        // The query decides; the file name is not read.
        {"https://cdn.example.org/clip.mp4?projection=180&stereo=sbs", MediaType::Video,
         "https://cdn.example.org/clip.mp4?projection=180&stereo=sbs Video Equirectangular180 LeftRight "
         "\"common.loading\""},
        // Only the path gives the extension, so an address with a query or a signature plays.
        {"https://cdn.example.org/clip.mp4?projection=360", MediaType::Undefined,
         "https://cdn.example.org/clip.mp4?projection=360 Video Equirectangular360 Mono \"common.loading\""},
        {"https://cdn.example.org/clip.mp4?x=1#t=5", MediaType::Undefined,
         "https://cdn.example.org/clip.mp4?x=1#t=5 Video Flat Mono \"common.loading\""},
        // A "stereo" that means mono is overruled by the name; the name's projection fills the gap.
        {"https://cdn.example.org/dive_180_tb.mov?stereo=mono", MediaType::Undefined,
         "https://cdn.example.org/dive_180_tb.mov?stereo=mono Video Equirectangular180 TopBottom \"common.loading\""},
        // "+" stays a "+" in the query of a medium's address, so "360+" is no projection and the name's is used.
        {"https://cdn.example.org/pano_360.jpg?projection=180%2B", MediaType::Undefined,
         "https://cdn.example.org/pano_360.jpg?projection=180%2B Image Equirectangular360 Mono \"common.loading\" "
         "still"},
        {"/sdcard/DCIM/Beach_180_LR.JPG", MediaType::Undefined,
         "/sdcard/DCIM/Beach_180_LR.JPG Image Equirectangular180 LeftRight \"Beach_180_LR.JPG\" still"},
        // A given type is not second-guessed by the extension.
        {"content://media/external/video/media/42", MediaType::Video,
         "content://media/external/video/media/42 Video Flat Mono \"42\""},
        {std::nullopt, MediaType::Video, "message error.url_missing"},
        {"", MediaType::Undefined, "message error.url_missing"},
        {"/sdcard/notes.txt", MediaType::Undefined, "message error.file_type_not_supported"},
        {"https://cdn.example.org/stream", MediaType::Undefined, "message error.file_type_not_supported"},
    };
    for (const auto& testCase : cases) {
        CommandContext app;
        app.Emit(Events::OpenMediaUrl{testCase.path, testCase.type, std::nullopt, false});
        EXPECT_EQ(Outcome(app), testCase.outcome) << testCase.path.value_or("(absent)");
    }
}

TEST(OpenMediaUrlCmd, KeepsCredentialsOutOfTheLogAndAnalytics) {
    AnalyticsScope analytics;
    LogRecorder log;
    CommandContext app;
    app.Emit(Events::OpenMediaUrl{"https://ana:s3cret@cdn.example.org/private_360.mp4?sig=a%2Bb", MediaType::Undefined,
                                  std::nullopt, true});
    EXPECT_EQ(app.Get<Models::PlayerModel>()->CurrentMediaUrl(),
              "https://ana:s3cret@cdn.example.org/private_360.mp4?sig=a%2Bb")
        << "the player gets the address whole";
    EXPECT_TRUE(log.Contains("[OpenMediaUrlCmd] Path: https://cdn.example.org/private_360.mp4?sig=a%2Bb, Type: "
                             "Undefined"));
    for (const auto& line : log.lines) EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr("s3cret")));
    ASSERT_THAT(analytics.client.Names(), ElementsAre("OpenUrl"));
    for (const auto& [name, value] : analytics.client.events.front().parameters)
        EXPECT_THAT(Text(value), ::testing::Not(::testing::HasSubstr("s3cret"))) << name;
}

class LocalVideo : public ::testing::Test {
protected:
    void SetUp() override { VideoFixtures::MakeVideo(video, 64, 48, 2); }

    // Waits until the video's size has been read for every opening that asked before now: the reads take
    // turns on one worker.
    void FinishReads() {
        bool read = false;
        auto later = [](std::string path, bool& done) -> Platform::Task<> {
            co_await Services::NativeMediaService::GetCorrectedVideoDimensions(path);
            done = true;
        }(video.string(), read);
        ASSERT_TRUE(PumpUntil([&] { return read; }));
    }

    TemporaryFolder folder;
    std::filesystem::path video = folder.Path() / "Canyon_360.mov";
    CommandContext app;
};

TEST_F(LocalVideo, IsStagedWithItsStoredFrameSize) {
    const auto theater = app.Get<Models::TheaterModel>();
    const auto player = app.Get<Models::PlayerModel>();
    app.Emit(Events::OpenMediaUrl{video.string(), MediaType::Undefined, "files", false});
    EXPECT_TRUE(theater->IsMediaInfoLoading()) << "the size is read off the main thread";
    EXPECT_FALSE(player->HasMedia());
    FinishReads();
    ASSERT_EQ(Outcome(app), video.string() + " Video Equirectangular360 Mono \"Canyon_360.mov\"");
    EXPECT_EQ(player->CurrentMedia().sources->front().width, 64);
    EXPECT_EQ(player->CurrentMedia().sources->front().height, 48);
}

TEST_F(LocalVideo, GivesWayToANewerOpeningOrToGoingHome) {
    app.Emit(Events::OpenMediaUrl{video.string(), MediaType::Undefined, "files", false});
    app.Emit(Events::OpenMediaUrl{"https://cdn.example.org/b.mp4", MediaType::Undefined, std::nullopt, false});
    FinishReads();
    EXPECT_EQ(Outcome(app), "https://cdn.example.org/b.mp4 Video Flat Mono \"common.loading\"");

    app.Emit(Events::OpenMediaUrl{video.string(), MediaType::Undefined, "files", false});
    app.Emit(Events::NavigateHome{});
    EXPECT_EQ(Outcome(app), "https://cdn.example.org/b.mp4 Video Flat Mono \"common.loading\"")
        << "going home turns the flag off at once";
    FinishReads();
    EXPECT_EQ(app.Get<Models::PlayerModel>()->CurrentMediaUrl(), "https://cdn.example.org/b.mp4");
    EXPECT_EQ(app.Get<Models::UiModel>()->CurrentLocation(), Models::UiModel::Location::Home);
}

TEST(PickMediaCommand, OpensThePickedFileAndAlwaysEndsItsLoading) {
    enum class Answer { Path, Cancel, Failure };
    const struct {
        bool fromGallery;
        Answer answer;
        std::string outcome;
        std::vector<std::string> openEvents; // openSourceLocation of each open event
    } cases[] = {
        {true,
         Answer::Path,
         "/storage/emulated/0/DCIM/VID_1.mp4 Video Flat Mono \"VID_1.mp4\"",
         {"OpenLocalFile gallery"}},
        {false,
         Answer::Path,
         "/storage/emulated/0/DCIM/VID_1.mp4 Video Flat Mono \"VID_1.mp4\"",
         {"OpenLocalFile files"}},
        {true, Answer::Cancel, "nothing", {}},
        {false, Answer::Failure, "nothing", {}},
    };
    for (const auto& testCase : cases) {
        AnalyticsScope analytics;
        CommandContext app;
        app.Emit(Events::PickMediaRequested{testCase.fromGallery});
        ASSERT_THAT(app.pickers.asked, ElementsAre(testCase.fromGallery ? "gallery" : "files"));
        EXPECT_EQ(Outcome(app), "nothing playback-loading");
        switch (testCase.answer) {
        case Answer::Path:
            app.pickers.answer.Complete(std::optional<std::string>("/storage/emulated/0/DCIM/VID_1.mp4"));
            break;
        case Answer::Cancel: app.pickers.answer.Complete(std::optional<std::string>()); break;
        case Answer::Failure:
            app.pickers.answer.Fail(std::make_exception_ptr(Platform::PickerError("no chooser on this system")));
            break;
        }
        EXPECT_EQ(Outcome(app), testCase.outcome);
        std::vector<std::string> openEvents;
        for (const auto& event : analytics.client.events) {
            std::string location;
            bool deepLink = true;
            for (const auto& [name, value] : event.parameters) {
                if (name == "openSourceLocation") location = Text(value);
                if (name == "isDeepLink") deepLink = Text(value) == "true";
            }
            EXPECT_FALSE(deepLink);
            openEvents.push_back(event.name + " " + location);
        }
        EXPECT_EQ(openEvents, testCase.openEvents);
    }
}

Data::MediaSourceArray Sources(std::vector<std::string> urls) {
    auto sources = std::make_shared<std::vector<Data::MediaSource>>();
    for (auto& url : urls) sources->push_back({.url = std::move(url)});
    return sources;
}

TEST(OpenMediaCommand, OpensAFeedItemFromItsSourcesOrTellsWhyNot) {
    CommandContext app;
    Data::MediaItem item{.title = "Reef",
                         .description = "not shown",
                         .type = MediaType::Video,
                         .sources =
                             Sources({"https://cdn.example.org/reef_4k.mp4", "https://cdn.example.org/reef_hd.mp4"}),
                         .format = {ProjectionType::Equirectangular360, StereoPacking::TopBottom},
                         .metaUrl = ""};
    app.Emit(Events::MediaItemSelected{item});
    EXPECT_EQ(Outcome(app), "https://cdn.example.org/reef_4k.mp4 Video Equirectangular360 TopBottom \"Reef\"");
    EXPECT_EQ(app.Get<Models::PlayerModel>()->CurrentMedia().sources, item.sources) << "the feed's own array";

    CommandContext empty;
    empty.Emit(Events::MediaItemSelected{Data::MediaItem{.title = "Nothing", .sources = Sources({})}});
    EXPECT_EQ(Outcome(empty), "message error.no_media_sources");
}

TEST(OpenMediaCommand, ReportsAMediaInfoLoadThatFails) {
    LogRecorder log;
    CommandContext app;
    app.Emit(Events::MediaItemSelected{Data::MediaItem{.sources = Sources({"https://cdn.example.org/a.mp4"}),
                                                       .metaUrl = "http://127.0.0.1:1/meta/a.json"}});
    ASSERT_TRUE(PumpUntil([&] { return !app.messages.empty(); }));
    EXPECT_EQ(Outcome(app), "message error.load_media_failed");
    EXPECT_TRUE(log.Contains("[OpenMediaCommand] Failed to load metadata: "));
}

TEST(PlayStagedMediaCommand, HandsTheStagedMediumToThePlayer) {
    const struct {
        MediaType type;
        bool isPlayable;
    } cases[] = {{MediaType::Image, false}, {MediaType::Undefined, true}, {MediaType::Video, true}};
    for (const auto& testCase : cases) {
        CommandContext app;
        const auto theater = app.Get<Models::TheaterModel>();
        theater->StageMedia(Data::MediaInfo::FromSource("https://cdn.example.org/x", "X", testCase.type, {}));
        const auto player = app.Get<Models::PlayerModel>();
        EXPECT_TRUE(player->HasMedia());
        EXPECT_EQ(player->IsPlayable, testCase.isPlayable) << fmt::format("{}", testCase.type);
        EXPECT_FALSE(theater->HasMedia());
    }
    CommandContext app;
    const auto theater = app.Get<Models::TheaterModel>();
    theater->SetPlaybackLoading(true);
    app.Emit(Events::PlayStagedMedia{});
    EXPECT_EQ(Outcome(app), "nothing");
}

} // namespace
