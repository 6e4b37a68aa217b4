#include "platform/linux/LinuxApplicationInfo.h"
#include "platform/linux/AssetPaths.h"

#include "EnvironmentScope.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

const ApplicationIdentity identity{"Talvo Vesk", "talvo-vesk", "1.2.3"};

TEST(LinuxApplicationInfoTest, FoldersFollowTheXdgVariablesOrFallBackUnderHome) {
    TemporaryFolder folder;
    const EnvironmentScope home("HOME", (folder / "home").string());
    struct Case {
        const char* name;
        std::optional<std::string> value; // of all three variables
        std::filesystem::path cache, data, configuration;
    };
    const std::vector<Case> cases = {
        {"set", (folder / "xdg").string(), folder / "xdg/talvo-vesk", folder / "xdg/talvo-vesk",
         folder / "xdg/talvo-vesk"},
        {"unset", std::nullopt, folder / "home/.cache/talvo-vesk", folder / "home/.local/share/talvo-vesk",
         folder / "home/.config/talvo-vesk"},
        {"relative, so ignored", "relative/xdg", folder / "home/.cache/talvo-vesk",
         folder / "home/.local/share/talvo-vesk", folder / "home/.config/talvo-vesk"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::filesystem::remove_all(folder / "xdg");
        std::filesystem::remove_all(folder / "home");
        const EnvironmentScope cache("XDG_CACHE_HOME", testCase.value);
        const EnvironmentScope data("XDG_DATA_HOME", testCase.value);
        const EnvironmentScope configuration("XDG_CONFIG_HOME", testCase.value);
        const LinuxApplicationInfo info(identity);

        EXPECT_EQ(info.ConfigurationPath(), testCase.configuration);
        EXPECT_FALSE(std::filesystem::exists(testCase.configuration)) << "reading needs no folder";
        EXPECT_EQ(info.TemporaryCachePath(), testCase.cache);
        EXPECT_TRUE(std::filesystem::is_directory(testCase.cache));
        EXPECT_EQ(info.PersistentDataPath(), testCase.data);
        EXPECT_TRUE(std::filesystem::is_directory(testCase.data));
    }
}

TEST(LinuxApplicationInfoTest, AssetsAreFoundBesideTheExecutableInABuildTreeOrAnInstallation) {
    TemporaryFolder folder;
    struct Case {
        const char* name;
        std::vector<std::filesystem::path> folders; // made under the temporary folder
        std::filesystem::path expected;
    };
    const std::vector<Case> cases = {
        {"build tree", {"prefix/bin", "prefix/assets"}, folder / "prefix/assets"},
        {"installed", {"prefix/bin", "prefix/share/talvo-vesk/assets"}, folder / "prefix/share/talvo-vesk/assets"},
        {"build tree first", {"prefix/assets", "prefix/share/talvo-vesk/assets"}, folder / "prefix/assets"},
        {"neither", {"prefix/bin", "prefix/share/other/assets"}, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::filesystem::remove_all(folder / "prefix");
        for (const auto& made : testCase.folders) std::filesystem::create_directories(folder / made);
        EXPECT_EQ(AssetPaths::Locate(folder / "prefix/bin", "talvo-vesk"), testCase.expected);
    }
    EXPECT_EQ(AssetPaths::ExecutableFolder().filename(), "bin") << "tests run from the build tree's bin folder";
}

} // namespace
