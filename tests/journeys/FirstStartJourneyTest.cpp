#include "LinkText.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The processes that the given one started, and that run its own program.
std::vector<std::string> ChildrenOf(const std::string& parent) {
    std::vector<std::string> children;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/" + parent + "/exe", error);
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        // After the command's name in brackets: its state, then its parent's id.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        std::string state, parentId;
        fields >> state >> parentId;
        std::error_code exeError;
        if (parentId == parent && std::filesystem::read_symlink(entry.path() / "exe", exeError) == program)
            children.push_back(entry.path().filename().string());
    }
    return children;
}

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
    // H.264 in AVI: the software decoders load in the process, the container's plug-in is read by the helper.
    const auto avi = _home.Path() / "clip.avi";
    const auto ogg = _home.Path() / "clip.ogv";
    VideoFixtures::Encode(VideoFixtures::TestFrames(64, 32, 10) +
                          " ! x264enc speed-preset=ultrafast ! avimux ! filesink location=\"" + avi.string() + "\"");
    // In a container and codec that a new user's first start does not register.
    VideoFixtures::MakeOggVideo(ogg, 64, 32, 10);
    const std::string ready = "[Theater] PlayerEventHandler: FirstFrameReady";
    {
        const auto first = Start(FileUrl(avi));
        ASSERT_TRUE(first->WaitForLine(ready)) << first->Output();
        EXPECT_TRUE(std::filesystem::exists(Folder() / "first-start-plugins" / "libgstplayback.so"));
        EXPECT_FALSE(std::filesystem::exists(Folder() / "first-start-plugins" / "libgstavi.so"));
        // The process that writes the registry may outlive the program, and holds none of its output open, so
        // that whoever reads that output sees its end when the program ends.
        const std::string program = first->Identifier();
        const auto output = std::filesystem::read_symlink("/proc/" + program + "/fd/1");
        for (const auto& child : ChildrenOf(program)) {
            std::error_code error;
            const auto childOutput = std::filesystem::read_symlink("/proc/" + child + "/fd/1", error);
            EXPECT_TRUE(error || childOutput != output) << "process " << child << " writes to " << output;
        }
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
    EXPECT_FALSE(std::filesystem::exists(Folder() / "first-start-scanned-plugins"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "first-start-registry.bin"));
}

} // namespace
