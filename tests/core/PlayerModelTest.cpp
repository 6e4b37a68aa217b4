#include "core/models/PlayerModel.h"

#include "AnalyticsScope.h"
#include "ModelTesting.h"
#include "PreferenceStoreScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace Vesk::Models;
using MultiMediaPlayer::PlaybackErrorType;
using Vesk::Data::MediaInfo;
using Vesk::Data::MediaSource;

namespace {

struct SourceFacts {
    std::int32_t bitrate = 0;
    std::int32_t size = 0;
    bool error = false;
};

MediaInfo Medium(const std::vector<SourceFacts>& facts, std::int32_t duration = 0) {
    auto sources = std::make_shared<std::vector<MediaSource>>();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        MediaSource source;
        source.url = "https://cdn.example/clip-" + std::to_string(i) + ".mp4";
        source.title = "Q" + std::to_string(i);
        source.bitrate = facts[i].bitrate;
        source.size = facts[i].size;
        source.error = facts[i].error;
        sources->push_back(source);
    }
    MediaInfo info;
    info.title = "Clip";
    info.sources = sources;
    info.duration = duration;
    return info;
}

Platform::PreferenceEntries StoredBitrate(std::optional<float> bitrate) {
    if (!bitrate) return {};
    return {{"bitrate", *bitrate}};
}

class PlayerModelTest : public testing::Test {
protected:
    AnalyticsScope analytics;
    ModelContext context;
};

TEST_F(PlayerModelTest, ChoosesTheSourceNearestThePreferredBitrate) {
    struct Case {
        std::string label;
        std::optional<float> stored;
        std::vector<SourceFacts> sources;
        std::int32_t duration;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"no preference means the highest rate", std::nullopt, {{1000}, {5000}, {3000}}, 0, 1},
        {"stored preference", 2900.0f, {{1000}, {5000}, {3000}}, 0, 2},
        {"equal distances keep the lower index", 2000.0f, {{1000}, {3000}}, 0, 0},
        {"feed entry without rates or duration", 500.0f, {{0, 100}, {0, 900}}, 0, 0},
        {"size over duration stands in for the rate", 80.0f, {{0, 1000}, {0, 800}, {0, 300}}, 10, 1},
        {"a failed source is still chosen", std::nullopt, {{1000}, {5000, 0, true}}, 0, 1},
        {"one source", 1.0f, {{7000}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PreferenceStoreScope preferences(StoredBitrate(c.stored));
        auto player = context.Make<PlayerModel>();
        player->SetMedia(Medium(c.sources, c.duration), true);
        EXPECT_EQ(player->CurrentQualityLevel(), c.expected);
        EXPECT_EQ(player->CurrentMediaUrl(), "https://cdn.example/clip-" + std::to_string(c.expected) + ".mp4");
    }
}

TEST_F(PlayerModelTest, SetMediaChoosesBeforeMediaChangedAndEmitsEvenWithoutSources) {
    PreferenceStoreScope preferences;
    auto player = context.Make<PlayerModel>();
    context.Listen<PlayerModel::MediaChanged>("MediaChanged", [&] {
        return player->CurrentMediaTitle() + " " + std::to_string(player->CurrentQualityLevel()) + "/" +
               std::to_string(player->QualityCount()) + " " + (player->IsPlayable ? "playable" : "still");
    });
    player->SetMedia(Medium({{1000}, {5000}}), true);
    EXPECT_EQ(context.TakeJournal(), std::vector<std::string>{"MediaChanged Clip 1/2 playable"});

    auto photo = Medium({});
    photo.title.reset();
    player->SetMedia(photo, false);
    EXPECT_EQ(context.TakeJournal(), std::vector<std::string>{"MediaChanged  0/0 still"});
    EXPECT_EQ(player->CurrentMediaUrl(), "");
    EXPECT_FALSE(player->CurrentAudioUrl());
}

TEST_F(PlayerModelTest, SelectQuality) {
    struct Case {
        std::string label;
        std::vector<SourceFacts> sources;
        std::int32_t duration;
        std::int32_t level;
        std::int32_t expectedLevel;
        std::optional<float> expectedStored;
        std::vector<std::string> expectedSignals;
    };
    // The medium starts at the source nearest 1e9: the last one with a rate, or index 0.
    const std::vector<Case> cases = {
        {"another source", {{1000}, {5000}}, 0, 0, 0, 1000.0f, {"QualityChanged"}},
        {"the current source updates the preference only", {{1000}, {5000}}, 0, 1, 1, 5000.0f, {}},
        {"size with an unknown duration counts one second", {{0, 600}, {0, 900}}, 0, 1, 1, 900.0f, {"QualityChanged"}},
        {"no rate at all keeps the preference", {{0, 0}, {0, 0}}, 0, 1, 1, 1e9f, {"QualityChanged"}},
        {"an index equal to the count changes nothing", {{1000}, {5000}}, 0, 2, 1, std::nullopt, {}},
        {"a negative index changes nothing", {{1000}, {5000}}, 0, -1, 1, std::nullopt, {}},
        {"a huge index changes nothing", {{1000}}, 0, std::numeric_limits<std::int32_t>::max(), 0, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PreferenceStoreScope preferences;
        ModelContext context;
        auto player = context.Make<PlayerModel>();
        context.Listen<PlayerModel::QualityChanged>("QualityChanged");
        player->SetMedia(Medium(c.sources, c.duration), true);
        analytics.client.events.clear();
        player->SelectQuality(c.level);
        EXPECT_EQ(player->CurrentQualityLevel(), c.expectedLevel);
        if (c.expectedStored)
            EXPECT_FLOAT_EQ(preferences.store.GetFloat("bitrate", -1), *c.expectedStored);
        else
            EXPECT_FALSE(preferences.store.HasKey("bitrate"));
        EXPECT_EQ(context.TakeJournal(), c.expectedSignals);
        EXPECT_EQ(analytics.client.Names().size(), c.expectedSignals.size());
    }
}

TEST_F(PlayerModelTest, SelectQualityWithoutMediumStoresNothing) {
    PreferenceStoreScope preferences;
    auto player = context.Make<PlayerModel>();
    context.Listen<PlayerModel::QualityChanged>("QualityChanged");
    player->SelectQuality(0);
    EXPECT_FALSE(preferences.store.HasKey("bitrate"));
    EXPECT_TRUE(context.journal.empty());
}

TEST_F(PlayerModelTest, QualityChangeReportsTheNewSource) {
    PreferenceStoreScope preferences;
    auto player = context.Make<PlayerModel>();
    auto medium = Medium({{1000}, {5000}});
    (*medium.sources)[0].title.reset();
    player->SetMedia(medium, true);
    player->SelectQuality(0);
    ASSERT_EQ(analytics.client.Names(), std::vector<std::string>{"QualityChange"});
    const decltype(Platform::AnalyticsEvent::parameters) expected = {
        {"mediaSourceType", std::string("https")},
        {"mediaFileExtension", std::string(".mp4")},
        {"mediaUrl", std::string("https://cdn.example/clip-0.mp4")},
        {"qualityIndex", std::int32_t{0}},
        {"qualityTitle", std::string("")},
    };
    EXPECT_EQ(analytics.client.events[0].parameters, expected);
}

TEST_F(PlayerModelTest, PlaybackOutcomes) {
    PreferenceStoreScope preferences;
    auto player = context.Make<PlayerModel>();
    context.Listen<PlayerModel::PlaybackSuccess>("PlaybackSuccess");
    context.Listen<PlayerModel::PlaybackFailed>("PlaybackFailed", [&] {
        return std::string(EnumName(player->LastErrorType())) + " " +
               ((*player->CurrentMedia().sources)[1].error ? "marked" : "unmarked");
    });
    context.Listen<PlayerModel::PlaybackEnded>("PlaybackEnded");
    context.Listen<PlayerModel::MediaCleared>("MediaCleared", [&] {
        return std::to_string(player->CurrentQualityLevel()) + " " + (player->HasMedia() ? "media" : "none");
    });
    auto medium = Medium({{1000}, {5000}});
    medium.error = "boom";
    const auto shared = medium.sources;
    player->SetMedia(medium, true);
    player->FrameWidth = 1920;
    player->FrameHeight = 1080;
    player->SetPlaybackSuccess();
    player->SetPlaybackEnded();
    player->MarkCurrentSourceError();
    player->SetPlaybackFailed(PlaybackErrorType::FileNotFound);
    player->ClearMedia();

    EXPECT_EQ(context.TakeJournal(),
              (std::vector<std::string>{"PlaybackSuccess", "PlaybackEnded", "PlaybackFailed FileNotFound marked",
                                        "MediaCleared 0 none"}));
    // The failed mark lives in the sources the medium shares with whoever staged it.
    EXPECT_TRUE((*shared)[1].error);
    EXPECT_FALSE(player->IsPlayable);
    EXPECT_EQ(player->FrameWidth, 1920);
    EXPECT_EQ(player->LastErrorType(), PlaybackErrorType::FileNotFound);
    EXPECT_EQ(analytics.client.Names(),
              (std::vector<std::string>{"MediaPlaySuccess", "MediaPlayEnd", "MediaPlayFail"}));
    EXPECT_EQ(analytics.client.events[0].parameters.back().second, Platform::AnalyticsValue(std::string("boom")));

    // Without a medium every field of the record is absent.
    player->SetPlaybackEnded();
    for (const auto& [name, value] : analytics.client.events.back().parameters)
        EXPECT_EQ(value, Platform::AnalyticsValue(std::string("null"))) << name;
}

TEST_F(PlayerModelTest, TimeTexts) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float current;
        float duration;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {65'000, 3'725'000, "01:05/1:02:05"},
        {999, 59'999, "00:00/00:59"},
        {-5'000, nan, "00:00/00:00"},
        {infinity, -infinity, "00:00/00:00"},
        {3.0e38f, 3.6e9f, "596523:14:07/1000:00:00"},
    };
    auto player = context.Make<PlayerModel>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        player->CurrentTimeMs = c.current;
        player->DurationMs = c.duration;
        EXPECT_EQ(player->FormattedTime(), c.expected);
    }
    player->DurationMs = 120'000;
    EXPECT_EQ(player->FormattedTimeAtProgress(0.5f), "01:00");
    EXPECT_EQ(player->FormattedTimeAtProgress(nan), "00:00");
    EXPECT_EQ(player->AspectRatio(), 1.0f);
    player->FrameWidth = 200;
    player->FrameHeight = 100;
    EXPECT_EQ(player->AspectRatio(), 2.0f);
}

} // namespace
