#include "EnvironmentScope.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The installed program as a person uses it on a desktop: a real window on an X server, clicked with the
// window system's own pointer. Points are in the window's coordinates.
class DesktopJourney : public testing::Test {
protected:
    DesktopJourney() {
        // An earlier run accepted the terms, so the question does not stand over the screens.
        const auto config = home.Path() / "config" / "talvo-vesk";
        std::filesystem::create_directories(config);
        std::ofstream(config / "preferences.json") << R"({"GDPR_Terms": 2, "consent.analytics": 1})";
    }

    ProgramRun::Environment Environment() const {
        return {{"DISPLAY", display.Name()},
                {"HOME", home.Path().string()},
                {"XDG_CONFIG_HOME", (home.Path() / "config").string()},
                {"XDG_CACHE_HOME", (home.Path() / "cache").string()},
                {"XDG_DATA_HOME", (home.Path() / "data").string()},
                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home.Path() / "no-bus").string()},
                {"LANGUAGE", "en"},
                {"LANG", "C.UTF-8"}};
    }

    // Finds the program's window, which opens in the middle of the screen.
    bool FindWindow() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            const auto found = Command({"xdotool", "search", "--onlyvisible", "--name", "Talvo Vesk"});
            if (found && !found->empty()) {
                const std::string window = found->substr(0, found->find('\n'));
                const auto shape = Command({"xdotool", "getwindowgeometry", "--shell", window});
                if (shape && std::sscanf(shape->substr(shape->find("X=")).c_str(), "X=%d\nY=%d", &left, &top) == 2)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void Click(int x, int y) {
        Command({"xdotool", "mousemove", "--sync", std::to_string(left + x), std::to_string(top + y)});
        Command({"xdotool", "click", "1"});
    }
    // Waits until the pixel's colour satisfies the condition; the failure names the colour last seen.
    template <class Condition> testing::AssertionResult WaitForPixel(int x, int y, Condition condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::optional<std::array<std::uint8_t, 3>> colour;
        while (std::chrono::steady_clock::now() < end) {
            colour = ScreenPixel(display.Name(), left + x, top + y);
            if (colour && condition(*colour)) return testing::AssertionSuccess();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!colour) return testing::AssertionFailure() << "the screen could not be read";
        return testing::AssertionFailure()
               << fmt::format("({}, {}) stayed #{:02X}{:02X}{:02X}", x, y, (*colour)[0], (*colour)[1], (*colour)[2]);
    }
    template <class Condition> static bool WaitUntil(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    static bool Light(const std::array<std::uint8_t, 3>& colour) { return colour[0] > 200 && colour[1] > 200; }
    static bool Dark(const std::array<std::uint8_t, 3>& colour) { return colour[0] < 60 && colour[1] < 60; }
    // An icon's stroke on a light background.
    static bool Ink(const std::array<std::uint8_t, 3>& colour) { return colour[0] < 128 && colour[1] < 128; }

    std::string Preferences() const {
        std::ifstream file(home.Path() / "config" / "talvo-vesk" / "preferences.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    VirtualDisplay display;
    // The window system's tools act on the test's own server.
    EnvironmentScope displayOfTools{"DISPLAY", display.Name()};
    TemporaryFolder home;
    int left = 0, top = 0; // the window's corner on the screen
};

TEST_F(DesktopJourney, TheThemeIsChangedWithTheMouseAndKeptAfterAQuit) {
    if (display.Name().empty()) GTEST_SKIP() << "no X server could be started";
    {
        ProgramRun app(TALVO_VESK_PROGRAM, {"--window", "360x640"}, home.Path(), Environment());
        ASSERT_TRUE(app.WaitForLine("first frame drawn")) << app.Output();
        ASSERT_TRUE(FindWindow());
        // Home in the light theme; the gear opens the settings, whose dark-theme switch is at the top.
        ASSERT_TRUE(WaitForPixel(8, 200, Light)) << app.Output();
        Click(329, 51);
        ASSERT_TRUE(WaitForPixel(30, 27, Ink)) << "the settings' back arrow shows";
        Click(302, 91);
        ASSERT_TRUE(WaitForPixel(8, 600, Dark)) << "the screen turns dark";
        Click(30, 27);
        app.Terminate();
        ASSERT_TRUE(app.WaitForExit(std::chrono::seconds(10)));
    }
    EXPECT_NE(Preferences().find(R"(\"_colorThemeType\":1)"), std::string::npos) << Preferences();

    ProgramRun again(TALVO_VESK_PROGRAM, {"--window", "360x640"}, home.Path(), Environment());
    ASSERT_TRUE(again.WaitForLine("first frame drawn")) << again.Output();
    ASSERT_TRUE(FindWindow());
    EXPECT_TRUE(WaitForPixel(8, 200, Dark)) << "the next start is dark from the first";
}

TEST_F(DesktopJourney, QuittingWithTheChooserOpenTakesTheChooserAlong) {
    if (display.Name().empty()) GTEST_SKIP() << "no X server could be started";
    for (const char* program : {"xdotool", "zenity"})
        if (!Command({"sh", "-c", std::string("command -v ") + program})) GTEST_SKIP() << "no " << program;
    auto environment = Environment();
    // The chooser's settings would look for a session bus.
    environment.push_back({"GSETTINGS_BACKEND", "memory"});
    environment.push_back({"NO_AT_BRIDGE", "1"});
    ProgramRun app(TALVO_VESK_PROGRAM, {"--window", "360x640"}, home.Path(), environment);
    ASSERT_TRUE(app.WaitForLine("first frame drawn")) << app.Output();
    ASSERT_TRUE(FindWindow());
    ASSERT_TRUE(WaitForPixel(8, 200, Light)) << app.Output();
    const auto chooserShown = [] {
        const auto found = Command({"xdotool", "search", "--onlyvisible", "--name", "^Choose "});
        return found && !found->empty();
    };
    Click(270, 610); // Files
    ASSERT_TRUE(WaitUntil(chooserShown)) << app.Output();
    app.Terminate();
    ASSERT_TRUE(app.WaitForExit(std::chrono::seconds(10)));
    EXPECT_TRUE(WaitUntil([&] { return !chooserShown(); })) << "the chooser still stands after the app quit";
}

} // namespace
