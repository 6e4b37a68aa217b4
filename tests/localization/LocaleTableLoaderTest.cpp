#include "localization/LocaleTableLoader.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Platform;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class LocaleTableLoaderTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& contents) {
        TemporaryFolder::WriteFile(folder / name, contents);
    }

    TemporaryFolder folder;
    std::vector<std::string> problems; // warnings and errors
    Log::ListenerScope logListener{[this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Warning) problems.emplace_back(message);
    }};
};

TEST_F(LocaleTableLoaderTest, TextsAreMatchedToTheBaseKeysByNameAndGapsAreFilledFromTheFirstLocale) {
    Write("base.json", R"({"localeName": "base", "locales": ["en", "de", "fr", "../up"],
                          "keys": {"one": "note", "two": "note", "three": "note"}})");
    Write("en.json", R"({"localeName": "en", "systemLanguage": "English", "texts": {"three": "Three", "one": "One"}})");
    Write("de.json", R"({"localeName": "de", "systemLanguage": "German", "boldFont": "Fett",
                        "texts": {"two": "Zwei", "one": "Eins", "four": "Vier", "three": 3}})");
    Write("fr.json", R"({"localeName": "en", "systemLanguage": "French", "texts": {}})");

    const auto tables = LocaleTableLoader::Load(folder.Path());

    ASSERT_TRUE(tables.baseLocalization);
    EXPECT_THAT(tables.baseLocalization->items, ElementsAre("one", "two", "three"));
    ASSERT_EQ(tables.localizations.size(), 2u) << "the copied file with the wrong code and the bad code are left out";
    const auto& english = *tables.localizations[0];
    const auto& german = *tables.localizations[1];
    EXPECT_EQ(english.localeName, "en");
    EXPECT_EQ(english.systemLanguage, SystemLanguage::English);
    EXPECT_THAT(english.items, ElementsAre("One", "two", "Three")) << "the first locale's gap shows the key";
    EXPECT_EQ(german.systemLanguage, SystemLanguage::German);
    EXPECT_EQ(german.font, "");
    EXPECT_EQ(german.boldFont, "Fett");
    EXPECT_THAT(german.items, ElementsAre("Eins", "Zwei", "Three")) << "a text that is no text is a gap";

    EXPECT_THAT(problems, Contains(AllOf(HasSubstr("de"), HasSubstr("four"), HasSubstr("three"))));
    EXPECT_THAT(problems, Contains(AllOf(HasSubstr("de has no text for three"), HasSubstr("in en"))));
    EXPECT_THAT(problems, Contains(HasSubstr("fr.json carries the code \"en\"")));
    EXPECT_THAT(problems, Contains(HasSubstr("\"../up\" is no locale code")));
}

TEST_F(LocaleTableLoaderTest, UnreadableTablesAreLoggedAndLeaveNoBaseOrNoLocale) {
    EXPECT_FALSE(LocaleTableLoader::Load(folder.Path()).baseLocalization) << "no base file";

    Write("base.json", R"({"locales": ["en", "de"], "keys": {"one": ""}})");
    Write("en.json", R"({"localeName": "en", "texts": {"one": )");
    const auto tables = LocaleTableLoader::Load(folder.Path());
    ASSERT_TRUE(tables.baseLocalization);
    EXPECT_EQ(tables.baseLocalization->localeName, "base");
    EXPECT_THAT(tables.localizations, IsEmpty()) << "a broken file and a missing one";
    EXPECT_THAT(problems, Contains(HasSubstr("No locale could be read")));

    Write("base.json", "[]");
    EXPECT_FALSE(LocaleTableLoader::Load(folder.Path()).baseLocalization) << "a base that is no object";
}

// The app's own tables: a missing or stray translation fails here rather than showing a key on screen.
TEST(LocaleAssetsTest, EveryLocaleHasATextForEveryKeyAndTheKeysTheAppLooksUp) {
    std::vector<std::string> problems;
    Log::ListenerScope logListener{[&](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Warning) problems.emplace_back(message);
    }};
    const auto tables = LocaleTableLoader::Load(TV_LOCALES_FOLDER);
    EXPECT_THAT(problems, IsEmpty());

    ASSERT_TRUE(tables.baseLocalization);
    const auto& keys = tables.baseLocalization->items;
    for (const char* key :
         {"lang.name", "error.title", "error.generic", "error.resolution_too_high", "error.format_not_supported",
          "error.file_not_found", "error.load_collection_failed", "error.deeplink_unsupported",
          "error.deeplink_action_unsupported", "error.deeplink_url_missing", "error.deeplink_keyless_not_allowed",
          "error.no_media_sources", "error.load_media_failed", "error.url_missing", "error.file_type_not_supported",
          "common.unknown", "common.loading", "error.gyro_not_supported"})
        EXPECT_THAT(keys, Contains(key));

    std::vector<std::string> codes;
    std::set<SystemLanguage> languages;
    for (const auto& locale : tables.localizations) {
        SCOPED_TRACE(locale->localeName);
        codes.push_back(locale->localeName);
        languages.insert(locale->systemLanguage);
        for (size_t index = 0; index < keys.size(); ++index) EXPECT_FALSE(locale->items[index].empty()) << keys[index];
    }
    EXPECT_THAT(codes, ElementsAre("en", "de", "es", "ru")) << "English first: it is the default and the fallback";
    EXPECT_EQ(languages.size(), codes.size()) << "each locale is chosen by a language of its own";
    EXPECT_THAT(languages, Contains(SystemLanguage::English));
}

} // namespace
