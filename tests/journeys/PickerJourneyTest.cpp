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
#include <thread>
#include <vector>

namespace {

// Pastes the text into the focused window as a user would: it goes on the clipboard, then Ctrl+V. Typing letters
// that a Latin keyboard lacks, through the toolkit's Unicode entry or a key map changed on the fly, loses one now
// and then while the chooser completes the path. The clipboard is served for two requests: the check that it
// holds the text, then the paste.
void PasteAsUser(const std::filesystem::path& scratch, const std::string& text) {
    TemporaryFolder::WriteFile(scratch, text);
    Command({"sh", "-c", "xclip -selection clipboard -loops 2 -in \"$0\" >/dev/null 2>&1", scratch.string()});
    for (int attempt = 0; attempt < 100 && Command({"xclip", "-selection", "clipboard", "-out"}) != text; ++attempt)
        std::this_thread::yield();
    Command({"xdotool", "key", "--clearmodifiers", "ctrl+v"});
}

// The app picks through the real chooser on a display of the test's own: with no session bus there is no desktop
// portal, so the picker falls back to zenity, which the test drives with the keyboard as a user would.
class PickerJourney : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* program : {"Xvfb", "xdotool", "xclip", "zenity", "timeout"}) {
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
    TemporaryFolder _scratch;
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
        PasteAsUser(_scratch.Path() / "clipboard.txt", file.string());
        ASSERT_TRUE(Confirm()) << "the chooser takes the path";
        ASSERT_TRUE(_app->StepUntil([&] { return !_app->Busy() && _app->Playing() != "nothing"; }));
        EXPECT_EQ(_app->Playing(), fmt::format("{}, {}, {}", testCase.file, testCase.type, file.string()));
        EXPECT_TRUE(_app->messages.empty()) << _app->messages.front();
        _app->Get<Vesk::Models::PlayerModel>()->ClearMedia();
    }
}

} // namespace
