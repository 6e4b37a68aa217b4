#include "LogRecorder.h"
#include "TemporaryFolder.h"

#include "app/DataAssetLoader.h"
#include "app/DataAssetTypes.h"
#include "theme/ThemesModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Platform::LogLevel;
using Vesk::Models::ThemesModel;

namespace {

const std::filesystem::path ShippedModels = std::filesystem::path(TV_ASSETS_FOLDER) / "Models";

TEST(DataAssetLoaderTest, TheShippedFolderYieldsTheThemesModelWithoutAComplaint) {
    LogRecorder log;
    const auto models = DataAssetLoader::Load(ShippedModels, DataAssetTypes::App());
    ASSERT_EQ(models.size(), 1u);
    const auto themes = std::dynamic_pointer_cast<ThemesModel>(models.front());
    ASSERT_TRUE(themes);
    EXPECT_TRUE(themes->lightTheme && themes->darkTheme);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DataAssetLoaderTest, AFileThatCannotBeTakenIsAnErrorAndLeavesItsModelOut) {
    const std::string shipped = TemporaryFolder::ReadFile(ShippedModels / "ThemesModel.json");
    struct Case {
        std::string name;
        std::map<std::string, std::string> files;
        size_t loaded;
        LogLevel level;
        std::string line; // a part of the one line expected
    };
    const Case cases[] = {
        {"missing",
         {},
         0,
         LogLevel::Error,
         "ThemesModel.json: No such file or directory; ThemesModel is not registered"},
        {"empty", {{"ThemesModel.json", ""}}, 0, LogLevel::Error, "is broken: "},
        {"cut short", {{"ThemesModel.json", shipped.substr(0, 100)}}, 0, LogLevel::Error, "is broken: "},
        {"a bad colour",
         {{"ThemesModel.json", std::string(shipped).replace(shipped.find("#F6F7F9"), 7, "F6F7F9")}},
         0,
         LogLevel::Error,
         "is broken: lightTheme: backgroundColor is no colour \"#RRGGBB\" or \"#RRGGBBAA\"; ThemesModel is not "
         "registered"},
        {"too large",
         {{"ThemesModel.json", shipped + std::string(DataAssetLoader::MaximumFileBytes, ' ')}},
         0,
         LogLevel::Error,
         "is larger than 1048576 bytes; ThemesModel is not registered"},
        {"of an unknown kind",
         {{"ThemesModel.json", shipped}, {"WeatherModel.json", "{}"}},
         1,
         LogLevel::Warning,
         "WeatherModel.json is of no known model type; left out"},
    };
    for (const Case& item : cases) {
        TemporaryFolder folder;
        for (const auto& [name, text] : item.files) TemporaryFolder::WriteFile(folder / name, text);
        LogRecorder log;
        EXPECT_EQ(DataAssetLoader::Load(folder.Path(), DataAssetTypes::App()).size(), item.loaded) << item.name;
        ASSERT_EQ(log.lines.size(), 1u) << item.name;
        EXPECT_EQ(log.lines.front().level, item.level) << item.name;
        EXPECT_TRUE(log.lines.front().text.starts_with("[DataAssetLoader] ")) << log.lines.front().text;
        EXPECT_NE(log.lines.front().text.find(item.line), std::string::npos) << log.lines.front().text;
    }
}

} // namespace
