/*
 * Starts the real program with links and paths and reads from its log where each one ended.
 * Cases() pairs an argument with the log lines it must bring, Start() runs the program in an
 * environment detached from the desktop, and ShowsInOrder() waits for the lines and checks their
 * order. One test gives every case at launch, without a session bus; the other keeps a first
 * instance on a private bus and hands it links through later starts, which must exit without a
 * window of their own.
 */
#include "LinkText.h"
#include "LocalServer.h"
#include "PrivateBus.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <glib.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* HoldingLine = "[SingleInstance] Holding org.talvovesk.TalvoVesk on the session bus";
constexpr const char* WindowLine = "[Window] ";

// One way of opening something, and what the program's log then shows, in order.
struct LinkCase {
    // Also the key by which the hand-over test picks its cases, so a case renamed in Cases() must
    // be renamed there too.
    std::string name;
    std::string argument;
    // Parts of log lines, at least one: ShowsInOrder waits for the last, and the launch test tells
    // by its prefix whether the case opens a medium.
    std::vector<std::string> lines;
};

// The real program, each start on an offscreen window with folders of its own and English texts, in a folder
// that holds a short real video; a media host on loopback serves a feed. The links it is started with, or that a
// later start hands over, end in the player, the collection, or a message, as its log shows.
class LinkJourney : public ::testing::Test {
protected:
    LinkJourney() {
        std::filesystem::create_directories(_home.Path() / "Videot");
        std::filesystem::create_directories(_home.Path() / "runtime");
        VideoFixtures::MakeVideo(Video(), 64, 32, 5);
        TemporaryFolder::WriteFile(_home.Path() / "thread-sanitizer", "race:libglib-2.0.so\nrace:libgio-2.0.so\n");
        // One request per connection: no server thread is left waiting on an idle connection when
        // the server stops.
        _server.set_keep_alive_max_count(1);
        _server.Get("/feed.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"message": "OK", "data": {"title": "Shared", "items": [
                                     {"title": "Rim", "type": "video", "sources": [{"url": "https://cdn.example/rim.mp4"}]}]}})",
                                 "application/json");
        });
        // Comes after the handlers are registered; Host() and SecureHost() read the port from
        // here, so they need this line to have run.
        _local.emplace(_server);
    }

    // The space in the name puts the escaping to the test: FileUrl writes it as %20, and Escaped
    // turns that into %2520 inside a link's query, so the program has to decode twice to find the
    // file.
    std::filesystem::path Video() const { return _home.Path() / "Videot" / "clip 360.mp4"; }
    std::string Host() const { return fmt::format("http://127.0.0.1:{}", _local->Port()); }
    // The server behind this port speaks plain HTTP, so no video loads from an https address;
    // those cases look no further than the Loading… line.
    std::string SecureHost() const { return fmt::format("https://127.0.0.1:{}", _local->Port()); }

    std::vector<LinkCase> Cases() const {
        const std::string playingVideo = "[PlayerModel] LoadMedia: clip 360.mp4";
        const std::string https = SecureHost() + "/harbour_180_sbs.mp4";
        // Goes into its link as it stands, while the addresses after play?url= and open?url= are
        // escaped.
        const std::string older = SecureHost() + "/dome_360.mp4";
        const std::string feed = Host() + "/feed.json";
        return {
            {"play, file URL", "talvovr://play?url=" + Escaped(FileUrl(Video())), {playingVideo}},
            {"play, https",
             "talvovr://play?url=" + Escaped(https),
             {fmt::format("[OpenMediaUrlCmd] Path: {}, Type: Undefined", https), "[PlayerModel] LoadMedia: Loading…"}},
            {"older url= form",
             "talvovr://url=" + older,
             {fmt::format("[OpenMediaUrlCmd] Path: {}, Type: Undefined", older), "[PlayerModel] LoadMedia: Loading…"}},
            {"file link", FileUrl(Video()), {playingVideo}},
            {"bare path", "clip 360.mp4", {playingVideo}},
            {"open a feed",
             "talvovr://open?url=" + Escaped(feed),
             {"[CollectionService]> Loaded 1 items from " + feed}},
            {"unknown action", "talvovr://share?x=1", {"[MessageForUser] This link asks for an unknown action: share"}},
            {"play without an address",
             "talvovr://play?vr=true",
             {"[MessageForUser] The link does not contain an address to open."}},
        };
    }

    // Tells Start whether the run will open a window, which decides if leak detection stays on.
    enum class Expected { NoWindow, Window };
    std::unique_ptr<ProgramRun> Start(std::vector<std::string> arguments, std::optional<std::string> busAddress,
                                      Expected expected) {
        ProgramRun::Environment environment{
            {"DBUS_SESSION_BUS_ADDRESS", std::move(busAddress)},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"XDG_CONFIG_HOME", (_home.Path() / "config").string()},
            {"XDG_CACHE_HOME", (_home.Path() / "cache").string()},
            {"XDG_DATA_HOME", (_home.Path() / "data").string()},
            {"XDG_RUNTIME_DIR", (_home.Path() / "runtime").string()},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"LC_ALL", std::nullopt},
            {"LC_MESSAGES", std::nullopt},
            {"LANGUAGE", std::nullopt},
            {"LANG", "en_US.UTF-8"},
            {"TSAN_OPTIONS", "suppressions=" + (_home.Path() / "thread-sanitizer").string()},
        };
        // As in the single-instance journeys: the GL driver frees its caches after the leak checker looked.
        if (expected == Expected::Window) environment.emplace_back("LSAN_OPTIONS", "detect_leaks=0");
        // Started in the video's own folder, which is what lets the bare path "clip 360.mp4"
        // resolve.
        auto run = std::make_unique<ProgramRun>(TALVO_VESK_PROGRAM, arguments, _home.Path() / "Videot", environment);
        // An ASSERT cannot stand in a function that returns a value, so the run is handed back
        // even if it did not start.
        EXPECT_TRUE(run->Started());
        return run;
    }
    std::string NoBus() const { return "unix:path=" + (_home.Path() / "no-bus").string(); }

    // Whether the lines came, in this order, after `from` in the output.
    static bool ShowsInOrder(ProgramRun& run, const std::vector<std::string>& lines, size_t from = 0) {
        // Waiting for the last line alone is enough, since the earlier ones must precede it in the
        // output read next.
        if (!run.WaitForLine(lines.back())) return false;
        const std::string output = run.Output();
        size_t at = from;
        for (const auto& line : lines) {
            // Each search begins where the previous line was found. In "play, https" the Loading…
            // line must therefore follow the OpenMediaUrlCmd line; one logged only before it is
            // not found.
            at = output.find(line, at);
            if (at == std::string::npos) return false;
        }
        return true;
    }

    TemporaryFolder _home;

private:
    httplib::Server _server;
    // Last, so that it stops serving before what its handlers use goes.
    std::optional<Platform::Testing::LocalServer> _local;
};

TEST_F(LinkJourney, EveryLinkFormGivenAtLaunchReachesThePlayerTheCollectionOrTheUser) {
    for (const auto& testCase : Cases()) {
        SCOPED_TRACE(testCase.name);
        // The cases share this test's one home, so each start finds whatever settings and cache
        // the earlier ones left there.
        const auto run = Start({testCase.argument}, NoBus(), Expected::Window);
        EXPECT_TRUE(ShowsInOrder(*run, testCase.lines)) << run->Output();
        const bool opensMedium = testCase.lines.back().starts_with("[PlayerModel]");
        // Checked both ways: "open a feed" ends in a [CollectionService] line, so any LoadMedia in
        // its log is a failure.
        EXPECT_EQ(run->Output().find("[PlayerModel] LoadMedia") != std::string::npos, opensMedium) << run->Output();
        run->Terminate();
        EXPECT_EQ(run->WaitForExit(), 0) << run->Output();
    }
}

TEST_F(LinkJourney, LinksHandedToTheRunningProgramReachItsPlayerAndCollection) {
    PrivateBus bus(_home.Path());
    if (bus.Address().empty()) GTEST_SKIP() << "no dbus-daemon to run a private bus with";
    const auto first = Start({}, bus.Address(), Expected::Window);
    // The name must be held before a later start looks for it, or that start could become the
    // holder itself.
    ASSERT_TRUE(first->WaitForLine(HoldingLine)) << first->Output();
    ASSERT_TRUE(first->WaitForLine(WindowLine)) << first->Output();
    const auto cases = Cases();
    for (const auto* name : {"play, file URL", "open a feed"}) {
        SCOPED_TRACE(name);
        const auto& testCase = *std::find_if(cases.begin(), cases.end(), [&](const auto& c) { return c.name == name; });
        // Marks the end of the first instance's log before the hand-over, so that only lines after
        // it count for this case.
        const size_t before = first->Output().size();
        const auto later = Start({testCase.argument}, bus.Address(), Expected::NoWindow);
        // No Terminate comes before this: the later start has to end by itself once the link is
        // handed over.
        EXPECT_EQ(later->WaitForExit(), 0) << later->Output();
        EXPECT_EQ(later->Output().find(WindowLine), std::string::npos) << later->Output();
        EXPECT_TRUE(ShowsInOrder(*first, testCase.lines, before)) << first->Output();
    }
    first->Terminate();
    EXPECT_EQ(first->WaitForExit(), 0) << first->Output();
}

} // namespace
