#include "LocalServer.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The real program with a media host on loopback, on an offscreen window and with folders of the test's own.
class HomeFeedJourney : public ::testing::Test {
protected:
    HomeFeedJourney() {
        _server.set_keep_alive_max_count(1);
        Serve("/feed_v1.5.json", "Home");
        Serve("/other.json", "Other");
        _local.emplace(_server);
    }

    std::string Host() const { return fmt::format("http://127.0.0.1:{}", _local->Port()); }
    std::unique_ptr<ProgramRun> Start(const std::vector<std::string>& arguments) {
        const ProgramRun::Environment environment{
            // A bus that cannot be reached, so that a copy of the app running in the session takes no start.
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (_home.Path() / "no-bus").string()},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"XDG_CONFIG_HOME", (_home.Path() / "config").string()},
            {"XDG_CACHE_HOME", (_home.Path() / "cache").string()},
            {"XDG_DATA_HOME", (_home.Path() / "data").string()},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            // As in the single-instance journeys: the GL driver frees its caches after the leak checker looked.
            {"LSAN_OPTIONS", "detect_leaks=0"},
        };
        auto run = std::make_unique<ProgramRun>(TALVO_VESK_PROGRAM, arguments, _home.Path(), environment);
        EXPECT_TRUE(run->Started());
        return run;
    }

    std::atomic<int> homeRequests = 0;

private:
    void Serve(const std::string& path, const std::string& title) {
        _server.Get(path, [this, path, title](const httplib::Request&, httplib::Response& response) {
            if (path == "/feed_v1.5.json") ++homeRequests;
            response.set_content(
                fmt::format(R"({{"message":"OK","data":{{"title":"{}","items":[{{"title":"Rim","type":"video"}}]}}}})",
                            title),
                "application/json");
        });
    }

    TemporaryFolder _home;
    httplib::Server _server;
    // Last, so that it stops serving before what its handlers use goes.
    std::optional<Platform::Testing::LocalServer> _local;
};

TEST_F(HomeFeedJourney, TheProgramLoadsTheHomeFeedOfItsMediaHost) {
    const auto run = Start({"--media-host", Host()});
    EXPECT_TRUE(run->WaitForLine(fmt::format("[CollectionService]> Loaded 1 items from {}/feed_v1.5.json", Host())))
        << run->Output();
}

TEST_F(HomeFeedJourney, ALaunchLinkToAnotherFeedIsNotLoadedOver) {
    const auto run = Start({"--media-host", Host(), fmt::format("talvovr://open?url={}/other.json", Host())});
    EXPECT_TRUE(run->WaitForLine(fmt::format("[CollectionService]> Loaded 1 items from {}/other.json", Host())))
        << run->Output();
    EXPECT_TRUE(run->WaitForLine("[StartupService] A collection was asked for already; the home feed is not loaded"));
    EXPECT_EQ(homeRequests, 0);
}

} // namespace
