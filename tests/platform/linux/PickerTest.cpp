/*
 * Runs LinuxPicker against a shell script called zenity that the fixture puts first on PATH.
 * Environment variables tell the script how to behave, and it leaves its process id and arguments
 * in files the tests read back. The session bus address names a path where nothing listens, which
 * leads the picker past the portal to the script. Picks are asynchronous, so a test starts one,
 * pumps the main thread until it is done or the script has started, and only then checks.
 */
#include "platform/base/Log.h"
#include "platform/device/PickerError.h"
#include "platform/linux/LinuxPicker.h"

#include "EnvironmentScope.h"
#include "MainThreadWait.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <gio/gio.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

using namespace Platform;

namespace {

using Choice = std::optional<std::string>;

// A name with blanks, shell and URI signs, and letters from beyond Latin.
const std::string OddName = "Фото 東京 #1 100% ø $HOME.jpg";

// The future is taken by value, so the coroutine frame owns it while the task waits. The task
// gives tests something to poll, read and destroy.
Task<Choice> Await(Future<Choice> choice) { co_return co_await choice; }

// Every part must end in a null byte: "a\0b\0" gives "a" and "b", text after the last null is
// dropped, and empty text gives no parts. An argument can hold blanks or line breaks, but never a
// null.
std::vector<std::string> SplitAtNulls(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    return parts;
}

// Signal 0 only asks whether the process exists. Other errors, such as EPERM, mean that it does; a
// child that has ended counts as existing until it is reaped.
bool ProcessGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// A stand-in for zenity, first on PATH, that records its arguments and process and behaves as the test says.
// No session bus is reachable, so the picker must fall back to it.
class FakeZenity : public ::testing::Test {
protected:
    void SetUp() override {
        // The arguments are renamed into place after the pid is written, so a test that sees them
        // finds both files whole. In the hang case, exec lets sleep take over the recorded pid.
        TemporaryFolder::WriteFile(_folder / "bin" / "zenity", R"(#!/bin/sh
echo $$ > "$FAKE_ZENITY_FOLDER/pid"
printf '%s\0' "$@" > "$FAKE_ZENITY_FOLDER/arguments.part"
mv "$FAKE_ZENITY_FOLDER/arguments.part" "$FAKE_ZENITY_FOLDER/arguments"
case "$FAKE_ZENITY_MODE" in
choose) printf '%s\n' "$FAKE_ZENITY_CHOICE"; exit 0 ;;
leave) exit 1 ;;
break) echo "cannot open display" >&2; exit 255 ;;
hang) exec sleep 600 ;;
esac
)");
        std::filesystem::permissions(_folder / "bin" / "zenity", std::filesystem::perms::owner_all);
        TemporaryFolder::WriteFile(_folder / "config" / "user-dirs.dirs",
                                   "XDG_PICTURES_DIR=\"" + Pictures().string() + "\"\n");
        // GLib caches these folders for the whole process, so the new user-dirs.dirs counts only
        // after a reload.
        g_reload_user_special_dirs_cache();
    }

    std::filesystem::path Pictures() const { return _folder / "Bilder"; }
    std::vector<std::string> Arguments() const {
        return SplitAtNulls(TemporaryFolder::ReadFile(_folder / "arguments"));
    }
    bool Started() const { return std::filesystem::exists(_folder / "arguments"); }
    pid_t Pid() const { return std::stoi(TemporaryFolder::ReadFile(_folder / "pid")); }

    void SetMode(const std::string& mode) { _mode.emplace("FAKE_ZENITY_MODE", mode); }

    // Declared first, since the scopes below build their values from it and must be undone before
    // it goes.
    TemporaryFolder _folder;
    // The system folders stay on PATH because the script itself needs mv and sleep.
    EnvironmentScope _path{"PATH", (_folder / "bin").string() + ":/usr/bin:/bin"};
    EnvironmentScope _bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (_folder / "no-bus").string()};
    EnvironmentScope _config{"XDG_CONFIG_HOME", (_folder / "config").string()};
    EnvironmentScope _record{"FAKE_ZENITY_FOLDER", _folder.Path().string()};
    EnvironmentScope _choice{"FAKE_ZENITY_CHOICE", (_folder / OddName).string()};
    std::optional<EnvironmentScope> _mode;
};

TEST_F(FakeZenity, WithoutAPortalTheGalleryFallsBackToZenityStartedWithoutAShell) {
    SetMode("choose");
    std::vector<std::string> log;
    Log::ListenerScope listener([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    LinuxPicker picker;
    // Shell signs in the title reach zenity as they are only when no shell stands between.
    auto pick = Await(picker.PickMedia(MediaKinds::Image | MediaKinds::Video, "It's \"$HOME\" `id`; *"));
    ASSERT_TRUE(PumpUntil([&] { return pick.Done(); }));
    // The script ends the path with a line break, which must not reach the result.
    EXPECT_EQ(pick.Result(), (_folder / OddName).string());

    const auto arguments = Arguments();
    ASSERT_EQ(arguments.size(), 4u);
    EXPECT_EQ(arguments[0], "--file-selection");
    EXPECT_EQ(arguments[1], "--title=It's \"$HOME\" `id`; *");
    EXPECT_EQ(arguments[2], "--filename=" + Pictures().string() + "/");
    EXPECT_TRUE(arguments[3].starts_with("--file-filter=Photos and videos | *.jpg *.JPG")) << arguments[3];
    // Only what the app then opens.
    for (const char* pattern : {" *.heic", " *.mp4", " *.MOV", " *.wmv"})
        EXPECT_NE(arguments[3].find(pattern), std::string::npos) << pattern;
    for (const char* pattern : {" *.mkv", " *.webm", " *.webp"})
        EXPECT_EQ(arguments[3].find(pattern), std::string::npos) << pattern;
    EXPECT_TRUE(
        std::ranges::any_of(log, [](const auto& line) { return line.starts_with("[LinuxPicker] No desktop portal"); }));
}

TEST_F(FakeZenity, TheFilePickerShowsAllFilesFirst) {
    SetMode("choose");
    LinuxPicker picker;
    auto pick = Await(picker.PickFile({"image/*", "video/*"}));
    ASSERT_TRUE(PumpUntil([&] { return pick.Done(); }));
    const auto arguments = Arguments();
    ASSERT_EQ(arguments.size(), 4u);
    EXPECT_EQ(arguments[1], "--title=Choose a file");
    // Two filters follow the title, so four arguments leave no room for a start folder there.
    EXPECT_EQ(arguments[2], "--file-filter=All files | *");
    EXPECT_TRUE(arguments[3].starts_with("--file-filter=Photos and videos | ")) << arguments[3];
}

TEST_F(FakeZenity, AnswersWithNothingWhenLeftAndFailsWhenBroken) {
    enum class Answer { Nothing, Failure };
    const struct {
        const char* mode;
        bool withZenity;
        Answer answer;
    } cases[] = {
        {"leave", true, Answer::Nothing}, {"break", true, Answer::Failure}, {"choose", false, Answer::Failure}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.mode);
        SetMode(testCase.mode);
        std::optional<EnvironmentScope> noZenity;
        // Replaces the whole PATH, so that an installed zenity is not found either. The scope ends
        // with each round.
        if (!testCase.withZenity) noZenity.emplace("PATH", (_folder / "empty").string());
        LinuxPicker picker;
        auto pick = Await(picker.PickMedia(MediaKinds::Video, ""));
        ASSERT_TRUE(PumpUntil([&] { return pick.Done(); }));
        if (testCase.answer == Answer::Nothing)
            EXPECT_EQ(pick.Result(), std::nullopt);
        else
            EXPECT_THROW(pick.Result(), PickerError);
    }
}

TEST_F(FakeZenity, DroppingThePickOrThePickerEndsTheChooser) {
    SetMode("hang");
    for (const bool dropPicker : {false, true}) {
        SCOPED_TRACE(dropPicker ? "picker dropped" : "pick dropped");
        // Otherwise the second round would take the first round's file as a sign that its own
        // script had started.
        std::filesystem::remove(_folder / "arguments");
        auto picker = std::make_unique<LinuxPicker>();
        std::optional<Task<Choice>> pick = Await(picker->PickMedia(MediaKinds::Image, ""));
        ASSERT_TRUE(PumpUntil([&] { return Started(); }));
        const pid_t pid = Pid();
        if (dropPicker)
            picker.reset();
        else
            pick.reset();
        // The sleep would last 600 seconds by itself, so an early end comes from the drop.
        EXPECT_TRUE(PumpUntil([&] { return ProcessGone(pid); }));
    }
}

} // namespace
