/*
 * Runs start-up, the first frame and quitting in a single test, with the environment, preferences
 * and host held by a fixture. Building the app comes first, under a log listener that notes how
 * many root objects the scene held at each line. The draw hook and the scene load follow, and only
 * then do steps of the host draw frames. A close event finally ends the run, and destroying the
 * app clears the launch link.
 */
#include "EnvironmentScope.h"
#include "ResidentLibraries.h"
#include "TemporaryFolder.h"
#include "app/AppRuntime.h"
#include "app/Product.h"
#include "localization/LC.h"
#include "platform/base/Log.h"
#include "platform/device/DeepLinks.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/linux/HeadlessHost.h"
#include "platform/linux/LinuxApplicationInfo.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

// The whole app on an offscreen window and a hand-stepped clock, as a user's run would start it.
class StartupJourney : public ::testing::Test {
protected:
    StartupJourney() { KeepLoadedLibrariesResident(); }

    // Declared first because the folder scopes below take their paths from it; members are
    // destroyed in reverse, so it also outlives them.
    TemporaryFolder _home;
    EnvironmentScope _config{"XDG_CONFIG_HOME", (_home.Path() / "config").string()};
    EnvironmentScope _cache{"XDG_CACHE_HOME", (_home.Path() / "cache").string()};
    EnvironmentScope _data{"XDG_DATA_HOME", (_home.Path() / "data").string()};
    // These three take precedence over LANG when a message language is chosen, so they are unset
    // to let the German LANG below decide.
    EnvironmentScope _all{"LC_ALL", std::nullopt};
    EnvironmentScope _messages{"LC_MESSAGES", std::nullopt};
    EnvironmentScope _language{"LANGUAGE", std::nullopt};
    EnvironmentScope _lang{"LANG", "de_DE.UTF-8"};
    LinuxApplicationInfo _info{App::ProductIdentity()};
    MemoryPreferenceStore _preferences;
    // At 160 by 90 the pixel (80, 45) read in the test is the middle of the picture.
    HeadlessHost _host{{160, 90}};
};

TEST_F(StartupJourney, StartsUpBeforeTheSceneThenDrawsAndQuits) {
    struct Line {
        std::string text;
        size_t objectsThen;
    };
    std::vector<Line> lines;
    Scene& scene = _host.GetScene();
    std::optional<App::AppRuntime> app;
    {
        // The listener lives only for this block, so lines stops growing before iterators into it
        // are taken; a later push_back could invalidate them.
        Log::ListenerScope capture([&](LogLevel, std::string_view text) {
            lines.push_back({std::string(text), scene.Roots().size()});
        });
        app.emplace(scene, _preferences, _info, App::LaunchSettings{.launchLink = "talvovr://play?url=x"});
    }
    EXPECT_EQ(DeepLinks::Installed().LaunchUrl(), "talvovr://play?url=x") << "found before the scene starts";
    ASSERT_GE(lines.size(), 2u);
    auto find = [&](std::string_view text) {
        return std::find_if(lines.begin(), lines.end(), [&](const Line& line) { return line.text == text; });
    };
    const auto initialize = find("[Bootstrap] Initialize Wendle");
    const auto hello = find("[StartupCmd] Hello, Talvo Vesk!");
    ASSERT_NE(initialize, lines.end());
    ASSERT_NE(hello, lines.end());
    // Vector iterators compare by position, so this checks the order of logging.
    EXPECT_LT(initialize, hello);
    EXPECT_EQ(initialize->objectsThen, 0u) << "start-up ends before the first scene object exists";
    EXPECT_EQ(hello->objectsThen, 0u);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    ASSERT_NE(Camera::Main(), nullptr);

    _host.SetDrawHook([&](Extent size) { return app->Draw(size); });
    scene.Load();
    EXPECT_EQ(LC::TR("error.generic"), "Bei der Wiedergabe ist ein Fehler aufgetreten. Bitte versuche es erneut.")
        << "the first run speaks the system's language";
    EXPECT_EQ(_preferences.GetString("locale"), "de");
    EXPECT_TRUE(_host.Step()) << "the first frame draws";
    // The launch link's message, sent before the first frame, is up in the middle of it, on its white card.
    EXPECT_EQ(_host.LastDrawnFrame()->At(80, 45), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_FALSE(_host.Step()) << "an unchanged picture is not drawn again";

    bool quitHooksRan = false;
    scene.quitting.Add([&] { quitHooksRan = true; });
    // The event is only queued here; the step after it lets the host act on it.
    _host.PushSystemEvent(SystemEvent::Close);
    _host.Step();
    EXPECT_TRUE(_host.QuitRequested());
    EXPECT_TRUE(quitHooksRan);
    app.reset();
    EXPECT_EQ(DeepLinks::Installed().LaunchUrl(), "");
}

} // namespace
