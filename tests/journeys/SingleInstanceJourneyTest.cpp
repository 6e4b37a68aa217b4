#include "EnvironmentScope.h"
#include "MainThreadWait.h"
#include "PrivateBus.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "platform/linux/SingleInstance.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;

namespace {

constexpr const char* HoldingLine = "[SingleInstance] Holding org.talvovesk.TalvoVesk on the session bus";
constexpr const char* WindowLine = "[Window] ";

// Whether a start is expected to open its window.
enum class Expected { NoWindow, Window };

// Starts of the real program, each on an offscreen window and with folders of the test's own, next to a bus the
// test chooses: its own, one that cannot be reached, or none at all.
class SingleInstanceJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (_bus.Address().empty()) GTEST_SKIP() << "no dbus-daemon to run a private bus with";
        std::filesystem::create_directories(_home / "runtime");
        std::filesystem::create_directories(_home / "Videot");
        // A thread-sanitized program is told, as this test is, that GLib's hand-overs between threads are none of
        // its business.
        TemporaryFolder::WriteFile(_home / "thread-sanitizer", "race:libglib-2.0.so\nrace:libgio-2.0.so\n");
    }

    ProgramRun::Environment Environment(std::optional<std::string> busAddress, Expected expected) const {
        ProgramRun::Environment environment{
            {"DBUS_SESSION_BUS_ADDRESS", std::move(busAddress)},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"XDG_CONFIG_HOME", (_home / "config").string()},
            {"XDG_CACHE_HOME", (_home / "cache").string()},
            {"XDG_DATA_HOME", (_home / "data").string()},
            // Without an address GIO would look for a bus here, and must not find the machine's.
            {"XDG_RUNTIME_DIR", (_home / "runtime").string()},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"TSAN_OPTIONS", "suppressions=" + (_home / "thread-sanitizer").string()},
        };
        // A sanitized build's GL driver frees its caches only when it is unloaded at exit, after the leak checker
        // has looked, and then its frames name no library; a run with a window is left unchecked for leaks, as
        // the in-process journeys check what the app itself allocates.
        if (expected == Expected::Window) environment.emplace_back("LSAN_OPTIONS", "detect_leaks=0");
        return environment;
    }

    std::unique_ptr<ProgramRun> Start(std::vector<std::string> arguments, std::optional<std::string> busAddress,
                                      Expected expected) {
        auto run = std::make_unique<ProgramRun>(TALVO_VESK_PROGRAM, arguments, _home / "Videot",
                                                Environment(std::move(busAddress), expected));
        EXPECT_TRUE(run->Started());
        return run;
    }

    TemporaryFolder _home;
    PrivateBus _bus{_home.Path()};
};

TEST_F(SingleInstanceJourney, LaterStartsHandTheirLinksToTheFirstOnItsMainThreadAndOpenNoWindow) {
    const EnvironmentScope address("DBUS_SESSION_BUS_ADDRESS", _bus.Address());
    struct Received {
        std::string link;
        std::thread::id thread;
    };
    std::vector<Received> received;
    SingleInstance first(SingleInstance::ApplicationId, "");
    ASSERT_EQ(first.Role(), InstanceRole::First);
    first.SetReceiver([&](const std::string& link) { received.push_back({link, std::this_thread::get_id()}); });

    struct Case {
        std::vector<std::string> arguments;
        std::string link;
    };
    const std::vector<Case> cases = {
        {{"talvovr://play?url=https%3A%2F%2Fmedia.example%2Fa%20b.mp4&vr=true"},
         "talvovr://play?url=https%3A%2F%2Fmedia.example%2Fa%20b.mp4&vr=true"},
        // A path from the later start's own working folder.
        {{"Фото 1 #2 100%.jpg"},
         "file://" + _home.Path().string() + "/Videot/%D0%A4%D0%BE%D1%82%D0%BE%201%20%232%20100%25.jpg"},
        {{"--window", "640x360"}, ""},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& testCase = cases[index];
        SCOPED_TRACE(testCase.arguments.front());
        const auto later = Start(testCase.arguments, _bus.Address(), Expected::NoWindow);
        EXPECT_EQ(later->WaitForExit(), 0);
        const std::string output = later->Output();
        EXPECT_NE(output.find("[SingleInstance] Handed "), std::string::npos) << output;
        EXPECT_EQ(output.find(WindowLine), std::string::npos) << "no window before handing over: " << output;

        ASSERT_TRUE(PumpUntil([&] { return received.size() == index + 1; }));
        EXPECT_EQ(received.back().link, testCase.link);
        EXPECT_EQ(received.back().thread, std::this_thread::get_id());
    }
}

TEST_F(SingleInstanceJourney, TheRunningProgramTakesTheLinkOfALaterStartThenQuitsAndFreesTheName) {
    const std::string link = "talvovr://open?url=https%3A%2F%2Fmedia.example%2Ffeed.json";
    {
        const auto first = Start({}, _bus.Address(), Expected::Window);
        ASSERT_TRUE(first->WaitForLine(HoldingLine)) << first->Output();
        ASSERT_TRUE(first->WaitForLine(WindowLine)) << first->Output();
        const auto later = Start({link}, _bus.Address(), Expected::NoWindow);
        EXPECT_EQ(later->WaitForExit(), 0) << later->Output();
        EXPECT_TRUE(first->WaitForLine("[SingleInstance] A later start handed over " + link)) << first->Output();
        first->Terminate();
        EXPECT_EQ(first->WaitForExit(), 0) << first->Output();
    }
    // With the first gone, the next start is the first again.
    const auto next = Start({link}, _bus.Address(), Expected::Window);
    EXPECT_TRUE(next->WaitForLine(HoldingLine)) << next->Output();
    EXPECT_TRUE(next->WaitForLine(WindowLine)) << next->Output();
}

TEST_F(SingleInstanceJourney, WithoutASessionBusEveryStartRunsAloneAndSaysSoOnce) {
    struct Case {
        const char* name;
        std::optional<std::string> address;
    };
    const std::vector<Case> cases = {
        {"unreachable", "unix:path=" + (_home / "no-bus").string()},
        {"unset", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const EnvironmentScope address("DBUS_SESSION_BUS_ADDRESS", testCase.address);
        const EnvironmentScope runtime("XDG_RUNTIME_DIR", (_home / "runtime").string());
        SingleInstance here(SingleInstance::ApplicationId, "");
        EXPECT_EQ(here.Role(), InstanceRole::Alone);

        const auto first = Start({"first.mp4"}, testCase.address, Expected::Window);
        const auto second = Start({"second.mp4"}, testCase.address, Expected::Window);
        for (auto* run : {first.get(), second.get()}) {
            EXPECT_TRUE(run->WaitForLine(WindowLine)) << run->Output();
            const std::string output = run->Output();
            size_t lines = 0;
            for (size_t at = output.find("[SingleInstance]"); at != std::string::npos;
                 at = output.find("[SingleInstance]", at + 1))
                ++lines;
            EXPECT_EQ(lines, 1u) << output;
            EXPECT_NE(output.find("[info] [SingleInstance] No session bus; running alone"), std::string::npos)
                << output;
        }
        first->Terminate();
        second->Terminate();
        EXPECT_EQ(first->WaitForExit(), 0) << first->Output();
        EXPECT_EQ(second->WaitForExit(), 0) << second->Output();
    }
}

TEST_F(SingleInstanceJourney, ABusThatNeverAnswersCountsAsNoneOnceTheClaimsTimeIsUp) {
    // A socket that takes connections into its backlog and never says a word.
    const std::string path = (_home / "silent-bus").string();
    struct Socket {
        int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
        ~Socket() {
            if (descriptor >= 0) close(descriptor);
        }
    } listening;
    const int silent = listening.descriptor;
    ASSERT_GE(silent, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    const EnvironmentScope bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);

    const auto started = std::chrono::steady_clock::now();
    SingleInstance here(SingleInstance::ApplicationId, "talvovr://play?url=x");
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(here.Role(), InstanceRole::Alone);
    EXPECT_GE(waited, std::chrono::milliseconds(SingleInstance::ClaimTimeoutMilliseconds));
    EXPECT_LT(waited, std::chrono::milliseconds(SingleInstance::ClaimTimeoutMilliseconds) + std::chrono::seconds(5))
        << "cancelling ends the wait for the bus";
}

} // namespace
