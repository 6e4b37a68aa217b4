/*
 * Installs the build tree once into a temporary prefix, then tests the result from outside: the
 * files laid out, the desktop entry, a real start on a virtual display, and the manual page
 * against the program's own --help. The prefix and the outcome of the install are static, filled
 * before the first test and read by all of them. Tools and the installed program run as children
 * through ProgramRun, and the tests judge them by exit code and output.
 */
#include "ProgramRun.h"
#include "TemporaryFolder.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The build tree installed under a prefix of the test's own, as `cmake --install` lays it out for a package.
class InstallJourney : public testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = new TemporaryFolder;
        ProgramRun install(TALVO_VESK_CMAKE, {"--install", TALVO_VESK_BUILD_TREE, "--prefix", prefix->Path().string()},
                           prefix->Path(), {});
        // Only noted here; SetUp turns a failed or late install into a failure of each test, and
        // its fatal assertion keeps the test body from running on a half-filled prefix.
        installed = install.WaitForExit(std::chrono::seconds(120)) == 0;
        installOutput = install.Output();
    }
    static void TearDownTestSuite() {
        delete prefix;
        // Under --gtest_repeat the suite is set up again, each round with a new folder.
        prefix = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(installed) << installOutput; }

    // The path must be relative: joined to an absolute one such as /bin/talvo-vesk, operator/
    // would drop the prefix and name the system's file.
    static std::filesystem::path Installed(const std::string& path) { return prefix->Path() / path; }
    static std::string DesktopEntry() {
        return TemporaryFolder::ReadFile(Installed("share/applications/org.talvovesk.TalvoVesk.desktop"));
    }

    static inline TemporaryFolder* prefix = nullptr;
    static inline bool installed = false;
    static inline std::string installOutput;
};

TEST_F(InstallJourney, LaysOutTheProgramItsAssetsAndWhatTheDesktopNeeds) {
    for (const char* path : {
             "bin/talvo-vesk",
             "share/talvo-vesk/assets/shaders/MediaSurface.glsl",
             "share/talvo-vesk/assets/shaders/Unlit.glsl",
             "share/talvo-vesk/assets/locales/base.json",
             "share/talvo-vesk/assets/locales/en.json",
             "share/talvo-vesk/assets/Models/ThemesModel.json",
             "share/applications/org.talvovesk.TalvoVesk.desktop",
             "share/icons/hicolor/scalable/apps/talvo-vesk.svg",
             "share/icons/hicolor/48x48/apps/talvo-vesk.png",
             "share/icons/hicolor/256x256/apps/talvo-vesk.png",
             "share/man/man1/talvo-vesk.1.gz",
         })
        EXPECT_TRUE(std::filesystem::is_regular_file(Installed(path))) << path;
    // The desktop entry and icon sources are no assets of the running program.
    EXPECT_FALSE(std::filesystem::exists(Installed("share/talvo-vesk/assets/desktop")));
}

TEST_F(InstallJourney, TheDesktopEntryIsValidAndOpensLinksAndMedia) {
    ProgramRun validate("desktop-file-validate", {Installed("share/applications/org.talvovesk.TalvoVesk.desktop")},
                        prefix->Path(), {});
    EXPECT_EQ(validate.WaitForExit(), 0) << validate.Output();
    EXPECT_EQ(validate.Output(), "") << "no hint either";

    const std::string entry = DesktopEntry();
    // %u hands over one file or link, which the program takes as its FILE|LINK.
    EXPECT_NE(entry.find("\nExec=talvo-vesk %u\n"), std::string::npos) << entry;
    // The newlines on both sides demand the whole line, so Icon=talvo-vesk-old would not pass.
    EXPECT_NE(entry.find("\nIcon=talvo-vesk\n"), std::string::npos) << entry;
    // The file types are those whose extension the program opens without being told the type.
    for (const char* type : {"x-scheme-handler/talvovr;", "video/mp4;", "video/quicktime;", "video/x-msvideo;",
                             "image/jpeg;", "image/png;", "image/heic;"})
        EXPECT_NE(entry.find(type), std::string::npos) << type;
    for (const char* type : {"video/webm;", "video/x-matroska;", "image/webp;"})
        EXPECT_EQ(entry.find(type), std::string::npos) << type << " would open as an unsupported file";
}

TEST_F(InstallJourney, TheInstalledProgramFindsItsAssetsAndDraws) {
    VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "no X server could be started";
    TemporaryFolder home;
    // The home is empty and the bus address names a socket that does not exist, so the user's
    // settings and session stay out of the run. LC_ALL, LC_MESSAGES and LANGUAGE outrank LANG and
    // get no value, which leaves LANG to choose German.
    ProgramRun app(Installed("bin/talvo-vesk"), {"--window", "360x640"}, home.Path(),
                   {{"DISPLAY", display.Name()},
                    {"HOME", home.Path().string()},
                    {"XDG_CONFIG_HOME", (home.Path() / "config").string()},
                    {"XDG_CACHE_HOME", (home.Path() / "cache").string()},
                    {"XDG_DATA_HOME", (home.Path() / "data").string()},
                    {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home.Path() / "no-bus").string()},
                    {"LC_ALL", std::nullopt},
                    {"LC_MESSAGES", std::nullopt},
                    {"LANGUAGE", std::nullopt},
                    {"LANG", "de_DE.UTF-8"}});
    ASSERT_TRUE(app.WaitForLine("first frame drawn")) << app.Output();
    app.Terminate();
    EXPECT_EQ(app.WaitForExit(std::chrono::seconds(20)), 0) << app.Output();
    // The locale tables, the themes and the shaders all come from the prefix; a missing one is an error line.
    EXPECT_NE(app.Output().find("[LocalizationController] Loaded de"), std::string::npos) << app.Output();
    // Read after the exit, so error lines written while shutting down count too.
    EXPECT_EQ(app.Output().find("[error]"), std::string::npos) << app.Output();
}

TEST_F(InstallJourney, TheManualPageNamesEveryOption) {
    ProgramRun manual("zcat", {Installed("share/man/man1/talvo-vesk.1.gz")}, prefix->Path(), {});
    ASSERT_EQ(manual.WaitForExit(), 0) << manual.Output();
    ProgramRun help(Installed("bin/talvo-vesk"), {"--help"}, prefix->Path(), {});
    ASSERT_EQ(help.WaitForExit(), 0) << help.Output();
    // Each option of the help, as troff writes its dashes.
    for (const char* option : {"media-host", "site-host", "analytics-url", "window", "vr", "help", "version"}) {
        // Keeps this handwritten list in step with the program: a name that --help no longer shows
        // fails here, before the manual is searched for it.
        ASSERT_NE(help.Output().find(std::string("--") + option), std::string::npos) << option;
        std::string written = std::string("\\-\\-") + option;
        // Puts a backslash before each dash inside the name. For media-host, written starts as
        // \-\-media-host: the search from 2 finds the dash at 3, already escaped, then the one at
        // 9 after an "a", and the result is \-\-media\-host. Stepping on by 2 passes the dash just
        // handled.
        for (std::size_t at = 0; (at = written.find('-', at + 2)) != std::string::npos;) {
            if (written[at - 1] != '\\') written.insert(at++, "\\");
        }
        EXPECT_NE(manual.Output().find(written), std::string::npos) << written;
    }
}

} // namespace
