#include "EnvironmentScope.h"
#include "PictureFixtures.h"
#include "RunningApp.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"
#include "VirtualDisplay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <glib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

// Types the text into the focused window as a user would on a Latin keyboard: Latin letters and signs as keys,
// every other letter by its code point through the toolkit's Unicode entry (Ctrl+Shift+U, the hex digits, a
// blank), which needs no change to the keyboard map. A keyboard map changed on the fly for each such letter, as
// typing it directly would do, loses letters now and then.
void TypeAsUser(const std::string& text) {
    std::string latin;
    const auto flush = [&] {
        if (!latin.empty()) Command({"xdotool", "type", "--", latin});
        latin.clear();
    };
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        if (letter < 0x80) {
            latin += static_cast<char>(letter);
            continue;
        }
        flush();
        Command({"xdotool", "key", "ctrl+shift+u"});
        Command({"xdotool", "type", fmt::format("{:x}", letter)});
        Command({"xdotool", "key", "space"});
    }
    flush();
}

// The app picks through the real chooser on a display of the test's own: with no session bus there is no desktop
// portal, so the picker falls back to zenity, which the test drives with the keyboard as a user would.
class PickerJourney : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* program : {"Xvfb", "xdotool", "zenity", "timeout"}) {
            gchar* found = g_find_program_in_path(program);
            const bool present = found != nullptr;
            g_free(found);
            if (!present) GTEST_SKIP() << "no " << program << " to drive a real chooser with";
        }
        if (_display.Name().empty()) GTEST_SKIP() << "no X server could be started";
        _displayScope.emplace("DISPLAY", _display.Name());
        _app.emplace();
    }
    void TearDown() override {
        _app.reset();
        _displayScope.reset();
    }

    // The chooser's window, once it is shown; nothing when none came within the limit.
    std::optional<std::string> WaitForChooser() {
        std::optional<std::string> window;
        _app->StepUntil([&] {
            const auto found = Command({"xdotool", "search", "--onlyvisible", "--name", "^Choose "});
            if (found && !found->empty()) window = found->substr(0, found->find('\n'));
            return window.has_value();
        });
        return window;
    }

    // Presses Return until the chooser answers: a Return that comes while the chooser still reads the folder
    // of the typed path is at times taken for the path's completion only.
    bool Confirm() {
        const auto picking = [&] { return _app->Get<Vesk::Models::TheaterModel>()->IsPlaybackLoading(); };
        for (int attempt = 0; attempt < 5; ++attempt) {
            Command({"xdotool", "key", "Return"});
            if (_app->StepUntil([&] { return !picking(); }, std::chrono::seconds(3))) return true;
        }
        return false;
    }

    TemporaryFolder _files;
    VirtualDisplay _display;
    // The chooser's settings and accessibility would look for a session bus; GTK's own Unicode entry is used.
    EnvironmentScope _settings{"GSETTINGS_BACKEND", "memory"};
    EnvironmentScope _accessibility{"NO_AT_BRIDGE", "1"};
    EnvironmentScope _input{"GTK_IM_MODULE", "gtk-im-context-simple"};
    std::optional<EnvironmentScope> _displayScope;
    std::optional<RunningApp> _app;
};

TEST_F(PickerJourney, AFileChosenInTheRealChooserBecomesThePlayersMediumWhateverItsName) {
    const struct {
        const char* name;
        bool fromGallery;
        std::string file;
        const char* type;
    } cases[] = {
        {"files", false, "Ночь 東京 #2 100% ø.mp4", "Video"},
        {"gallery", true, "Фото 1 #1 50% (ΔΣ).jpg", "Image"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::filesystem::path file = _files.Path() / testCase.file;
        if (testCase.fromGallery)
            TemporaryFolder::WriteFile(file, PictureFixtures::EncodeHalves(64, 32, "jpeg"));
        else
            VideoFixtures::MakeVideo(file, 64, 32, 5);

        _app->Emit(Vesk::Events::PickMediaRequested{.fromGallery = testCase.fromGallery});
        EXPECT_TRUE(_app->Busy()) << "the app waits for the chooser";
        const auto window = WaitForChooser();
        ASSERT_TRUE(window) << "the chooser shows";
        ASSERT_TRUE(Command({"xdotool", "windowfocus", "--sync", *window}));
        // The location field takes a whole path.
        Command({"xdotool", "key", "--clearmodifiers", "ctrl+l"});
        TypeAsUser(file.string());
        ASSERT_TRUE(Confirm()) << "the chooser takes the path";
        ASSERT_TRUE(_app->StepUntil([&] { return !_app->Busy() && _app->Playing() != "nothing"; }));
        EXPECT_EQ(_app->Playing(), fmt::format("{}, {}, {}", testCase.file, testCase.type, file.string()));
        EXPECT_TRUE(_app->messages.empty()) << _app->messages.front();
        _app->Get<Vesk::Models::PlayerModel>()->ClearMedia();
    }
}

} // namespace
