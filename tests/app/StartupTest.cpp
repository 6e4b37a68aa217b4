/*
 * Runs the program's start-up against a known assets folder and a prepared preference store, then
 * checks what the context holds. A test first arranges its assets or log recorder, then calls
 * Start(), and only then asks the injector for models. The models share the context's bus, so the
 * last test can follow one staged medium from the theater to the player by the order of the
 * signals.
 */
#include "app/TalvoVeskContextConfigurator.h"
#include "core/events/MediaEvents.h"
#include "core/events/StartupEvent.h"
#include "core/models/PlayerModel.h"
#include "core/models/PreferencesModel.h"
#include "core/models/TheaterModel.h"
#include "core/models/VolumeModel.h"
#include "theme/ThemesModel.h"

#include "AssetsApplication.h"
#include "LogRecorder.h"
#include "PreferenceStoreScope.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Vesk::Models;

namespace {

// The root context as the program's start-up builds it, on a context of the test's own.
class StartupTest : public testing::Test {
protected:
    // Called by each test and not by the constructor, so that a test can put a log recorder or
    // another assets folder in place before anything is loaded.
    void Start() {
        context.WithEventBus().WithCommandHub().Configure<TalvoVeskContextConfigurator>();
        // Comes after Configure, which sets up the command that answers this event with the
        // StartupCmd log line.
        context.Emit(StartupEvent{"Hello, Talvo Vesk!"});
    }
    template <class T> std::shared_ptr<T> Get() { return context.GetInjector()->Get<T>(); }
    Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }

    // Optional so that a test can exchange the assets folder before Start(). Declared before the
    // context, so it is destroyed after it.
    std::optional<AssetsApplication> application{std::in_place, TV_ASSETS_FOLDER};
    // The stored 1 comes back as ThemeType::Dark, which in turn makes darkTheme the current theme.
    PreferenceStoreScope preferences{{{"preferences", std::string(R"({"_colorThemeType":1,"_invertDragY":true})")}}};
    Wendle::Context context;
};

TEST_F(StartupTest, TheStartupCommandLoadsThePreferences) {
    LogRecorder log;
    Start();
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front().text, "[StartupCmd] Hello, Talvo Vesk!");
    const auto loaded = Get<PreferencesModel>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ColorThemeType(), ThemeType::Dark);
    EXPECT_TRUE(loaded->InvertDragY());
    // Values read from the store do not count as changes waiting to be saved.
    EXPECT_FALSE(loaded->IsDirty());
    // One model a type, made on its first request.
    EXPECT_EQ(Get<PlayerModel>(), Get<PlayerModel>());
    EXPECT_EQ(Get<VolumeModel>()->Volume(), VolumeModel::DefaultVolume);
}

TEST_F(StartupTest, TheThemesAssetIsRegisteredBeforeTheModelsAndKeepsItsPlace) {
    Start();
    const auto themes = Get<ThemesModel>();
    ASSERT_TRUE(themes);
    ASSERT_TRUE(themes->lightTheme);
    EXPECT_EQ(themes->lightTheme->backgroundColor, Platform::Colour(0xF6, 0xF7, 0xF9, 0xFF) / 255.0f);
    EXPECT_EQ(themes->CurrentTheme(), themes->darkTheme) << "injected with the loaded preferences";
    context.GetInjector()->Add<ThemesModel>();
    EXPECT_EQ(Get<ThemesModel>(), themes) << "a later singleton of the same type is ignored";
}

TEST_F(StartupTest, ABrokenThemesAssetIsReportedAndTheAppStillStarts) {
    TemporaryFolder assets;
    TemporaryFolder::WriteFile(assets / "Models" / "ThemesModel.json", "{\"lightTheme\": ");
    application.reset();
    application.emplace(assets.Path());
    LogRecorder log;
    Start();
    // The indexed reads below need both lines. The error precedes the greeting because the asset
    // is read during configuration, before the event is emitted.
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, Platform::LogLevel::Error);
    EXPECT_TRUE(log.lines[0].text.starts_with("[DataAssetLoader] " + (assets / "Models" / "ThemesModel.json").string() +
                                              " is broken: "))
        << log.lines[0].text;
    EXPECT_EQ(log.lines[1].text, "[StartupCmd] Hello, Talvo Vesk!");
    EXPECT_FALSE(Get<ThemesModel>());
}

TEST_F(StartupTest, StagingAMediumReachesThePlayerBeforeStageMediaReturns) {
    Start();
    const auto theater = Get<TheaterModel>();
    const auto player = Get<PlayerModel>();
    std::vector<std::string> journal;
    // Runs after the mapped command, which has moved the staged medium into the player.
    Bus().On<Vesk::Events::PlayStagedMedia>([&](const Vesk::Events::PlayStagedMedia&) {
        journal.push_back(std::string("PlayStagedMedia ") + (player->HasMedia() ? "played" : "not played"));
    });
    Bus().On<PlayerModel::MediaChanged>(
        [&](const PlayerModel::MediaChanged&) { journal.push_back("MediaChanged " + player->CurrentMediaTitle()); });
    Bus().On<TheaterModel::MediaStaged>([&](const TheaterModel::MediaStaged&) {
        journal.push_back(std::string("MediaStaged ") + (theater->HasMedia() ? "staged" : "moved on"));
    });

    Vesk::Data::MediaInfo info;
    info.title = "Canyon";
    theater->StageMedia(info);
    journal.push_back("returned");
    // The player has changed before the other two handlers run, and all three are through before
    // StageMedia returns. The test's MediaStaged handler already finds the theater empty, so a
    // listener that runs this late must look to the player for the medium.
    EXPECT_EQ(journal, (std::vector<std::string>{"MediaChanged Canyon", "PlayStagedMedia played",
                                                 "MediaStaged moved on", "returned"}));
    EXPECT_FALSE(theater->HasMedia());
    EXPECT_TRUE(player->HasMedia());
}

} // namespace
