#include "LinkText.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

// The real program on an offscreen window, with folders of its own that start empty, as a new user's.
class FirstStartJourney : public ::testing::Test {
protected:
    std::unique_ptr<ProgramRun> Start(const std::string& link) {
        const ProgramRun::Environment environment{
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (_home.Path() / "no-bus").string()},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"XDG_CONFIG_HOME", (_home.Path() / "config").string()},
            {"XDG_CACHE_HOME", (_home.Path() / "cache").string()},
            {"XDG_DATA_HOME", (_home.Path() / "data").string()},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"GST_REGISTRY", std::nullopt},
            {"GST_REGISTRY_1_0", std::nullopt},
            {"GST_PLUGIN_SYSTEM_PATH", std::nullopt},
            {"GST_PLUGIN_SYSTEM_PATH_1_0", std::nullopt},
            {"LSAN_OPTIONS", "detect_leaks=0"},
        };
        auto run =
            std::make_unique<ProgramRun>(TALVO_VESK_PROGRAM, std::vector<std::string>{link}, _home.Path(), environment);
        EXPECT_TRUE(run->Started());
        return run;
    }
    std::filesystem::path Folder() const { return _home.Path() / "cache" / "talvo-vesk" / "media-framework"; }

    TemporaryFolder _home;
};

TEST_F(FirstStartJourney, PlaysFromAFewPluginsAndLeavesTheWholeRegistryForTheNextStart) {
    const auto mp4 = _home.Path() / "clip.mov";
    const auto ogg = _home.Path() / "clip.ogv";
    VideoFixtures::MakeVideo(mp4, 64, 32, 10);
    // In a container and codec that a new user's first start does not register.
    VideoFixtures::MakeOggVideo(ogg, 64, 32, 10);
    const std::string ready = "[Theater] PlayerEventHandler: FirstFrameReady";
    {
        const auto first = Start(FileUrl(mp4));
        ASSERT_TRUE(first->WaitForLine(ready)) << first->Output();
        EXPECT_TRUE(std::filesystem::exists(Folder() / "first-start-plugins" / "libgstlibav.so"));
        // The registry of every plug-in is written beside the run, by a process of its own.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(Folder() / "registry.bin") && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(std::filesystem::exists(Folder() / "registry.bin"));
        first->Terminate();
        EXPECT_TRUE(first->WaitForExit().has_value());
    }
    const auto next = Start("talvovr://play?type=video&url=" + Escaped(FileUrl(ogg)));
    EXPECT_TRUE(next->WaitForLine(ready)) << "a plug-in the first start left out plays on the next\n" << next->Output();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "first-start-plugins"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "first-start-registry.bin"));
}

} // namespace
