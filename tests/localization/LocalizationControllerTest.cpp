#include "localization/LocalizationController.h"
#include "localization/LC.h"
#include "localization/LocaleTableLoader.h"
#include "platform/base/Log.h"
#include "platform/device/LocaleEnvironment.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/scene/Scene.h"

#include "EnvironmentScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::shared_ptr<const Localization> Locale(std::string code, SystemLanguage language, std::vector<std::string> items,
                                           std::string font = {}, std::string boldFont = {}) {
    return std::make_shared<const Localization>(
        Localization{std::move(code), language, std::move(font), std::move(boldFont), std::move(items)});
}

// Three locales over four keys; German lacks the last text and has an empty one.
LocaleTables SmallTables() {
    return {Locale("base", SystemLanguage::Unknown, {"lang.name", "greeting", "empty", "late"}, "Base Sans",
                   "Base Sans Bold"),
            {Locale("en", SystemLanguage::English, {"English", "Hello", "not empty", "Late"}),
             Locale("de", SystemLanguage::German, {"Deutsch", "Hallo", ""}, "Deutsch Sans"),
             Locale("ru", SystemLanguage::Russian, {"Русский", "Привет", "не пусто", "Поздно"}, "", "Russian Bold")}};
}

class LocalizationControllerTest : public ::testing::Test {
protected:
    // Builds the scene with a controller and wakes it, as the app does at start-up.
    LocalizationController& Start(LocaleTables tables, SystemLanguage language, bool useBaseLocale = false) {
        auto controller = scene.CreateObject("localization")
                              ->AddComponent<LocalizationController>(std::move(tables), preferences, language);
        controller->useBaseLocale = useBaseLocale;
        controller->OnLocalizationLoad.Add([this] { loads.push_back(LC::TR("lang.name")); });
        scene.Load();
        return *controller;
    }
    std::string Current(const LocalizationController& controller) const {
        return controller.CurrentLocalization() ? controller.CurrentLocalization()->localeName : "(none)";
    }
    std::string Stored() const { return preferences.HasKey("locale") ? preferences.GetString("locale") : "(none)"; }

    ManualClock clock;
    Scene scene{clock};
    MemoryPreferenceStore preferences;
    std::vector<std::string> loads; // the language name seen by each OnLocalizationLoad receiver
    std::vector<std::string> warnings;
    Log::ListenerScope logListener{[this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    }};
};

TEST_F(LocalizationControllerTest, FirstRunChoosesTheLocaleOfTheSystemLanguage) {
    struct Case {
        const char* name;
        LocaleEnvironment environment;
        const char* expected;
    };
    using std::nullopt;
    const Case cases[] = {
        {"German", {nullopt, nullopt, "de_DE.UTF-8", nullopt}, "de"},
        {"Spanish without a code set", {nullopt, nullopt, "es_ES", nullopt}, "es"},
        {"Russian", {nullopt, nullopt, "ru_RU.UTF-8", nullopt}, "ru"},
        {"British English", {nullopt, nullopt, "en_GB", nullopt}, "en"},
        {"portable locale", {nullopt, nullopt, "C", nullopt}, "en"},
        {"nothing set", {}, "en"},
        {"unsupported language", {nullopt, nullopt, "fr_FR.UTF-8", nullopt}, "en"},
        {"LC_ALL over LANG", {"ru_RU.UTF-8", nullopt, "de_DE.UTF-8", nullopt}, "ru"},
        {"LC_MESSAGES over LANG", {nullopt, "es_ES.UTF-8", "de_DE.UTF-8", nullopt}, "es"},
        {"empty LC_ALL is no setting", {"", nullopt, "de_DE.UTF-8", nullopt}, "de"},
        {"LANGUAGE's first known entry", {nullopt, nullopt, "de_DE.UTF-8", "eo:ru_RU:es"}, "ru"},
        {"LANGUAGE ignored under C", {"C.UTF-8", nullopt, nullopt, "de"}, "en"},
    };
    const auto tables = LocaleTableLoader::Load(TV_LOCALES_FOLDER);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Scene caseScene{clock};
        MemoryPreferenceStore store;
        int events = 0;
        auto controller = caseScene.CreateObject("localization")
                              ->AddComponent<LocalizationController>(tables, store, testCase.environment.Language());
        controller->OnLocalizationLoad.Add([&] { ++events; });
        caseScene.Load();
        EXPECT_EQ(Current(*controller), testCase.expected);
        EXPECT_EQ(store.GetString("locale"), testCase.expected);
        EXPECT_EQ(events, 1);
    }
}

TEST(LocaleEnvironmentTest, TheProcessVariablesReachTheirOwnFields) {
    EnvironmentScope all("LC_ALL", std::nullopt);
    EnvironmentScope messages("LC_MESSAGES", "es_ES.UTF-8");
    EnvironmentScope lang("LANG", "de_DE.UTF-8");
    EnvironmentScope language("LANGUAGE", "ru:en");
    const auto environment = LocaleEnvironment::FromProcess();
    EXPECT_EQ(environment.all, std::nullopt);
    EXPECT_EQ(environment.messages, "es_ES.UTF-8");
    EXPECT_EQ(environment.lang, "de_DE.UTF-8");
    EXPECT_EQ(environment.language, "ru:en");
}

TEST_F(LocalizationControllerTest, AStoredChoiceWinsAndAnUnknownOneFallsBackToTheSystemLanguage) {
    struct Case {
        const char* name;
        const char* stored;
        bool useBaseLocale;
        SystemLanguage system;
        const char* expected;
    };
    const Case cases[] = {
        {"stored choice over the device language", "ru", false, SystemLanguage::German, "ru"},
        {"unknown code", "xx", false, SystemLanguage::German, "de"},
        {"codes are compared exactly", "RU", false, SystemLanguage::Unknown, "en"},
        {"base allowed", "base", true, SystemLanguage::German, "base"},
        {"base not allowed", "base", false, SystemLanguage::Russian, "ru"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Scene caseScene{clock};
        MemoryPreferenceStore store({{"locale", std::string(testCase.stored)}});
        auto controller = caseScene.CreateObject("localization")
                              ->AddComponent<LocalizationController>(SmallTables(), store, testCase.system);
        controller->useBaseLocale = testCase.useBaseLocale;
        caseScene.Load();
        EXPECT_EQ(Current(*controller), testCase.expected);
        EXPECT_EQ(store.GetString("locale"), testCase.expected) << "a fallback replaces the stale code";
    }
}

TEST_F(LocalizationControllerTest, CyclingWrapsStoresTheCodeAndAnnouncesTheNewLocale) {
    auto& controller = Start(SmallTables(), SystemLanguage::Russian);
    controller.LoadNextLocalization();
    EXPECT_EQ(Stored(), "en");
    controller.LoadPreviousLocalization();
    EXPECT_EQ(Stored(), "ru");
    controller.LoadPreviousLocalization();
    controller.LoadPreviousLocalization();
    EXPECT_EQ(Stored(), "en");
    controller.LoadPreviousLocalization();
    EXPECT_EQ(Stored(), "ru");
    EXPECT_THAT(loads, ElementsAre("Русский", "English", "Русский", "Deutsch", "English", "Русский"))
        << "receivers already read the new locale's texts";

    EXPECT_FALSE(controller.LoadLocalization("xx"));
    EXPECT_EQ(Current(controller), "ru");
    EXPECT_EQ(loads.size(), 6u) << "a code that no locale has changes nothing";

    controller.LoadLocalization(std::shared_ptr<const Localization>());
    controller.LoadNextLocalization();
    EXPECT_EQ(Current(controller), "en") << "from no locale, next is the first";
}

TEST_F(LocalizationControllerTest, LookupGivesTheTextOrTheKeyItself) {
    EXPECT_EQ(LC::TR("greeting"), "error") << "no controller yet";
    auto& controller = Start(SmallTables(), SystemLanguage::German);

    EXPECT_EQ(LC::TR("greeting"), "Hallo");
    EXPECT_EQ(LC::TR("empty"), "") << "an empty text stays empty";
    EXPECT_EQ(LC::TR("late"), "late") << "beyond a short table, the key";
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_EQ(LC::TR("nope"), "nope");
    EXPECT_THAT(warnings, ElementsAre("LocalizationController: can't find key nope"));
    EXPECT_EQ(controller.GetCurrentLanguageReadableName(), "Deutsch");
    EXPECT_EQ(controller.Translate(controller.localizations[2], "greeting"), "Привет");

    controller.Destroy();
    scene.Tick();
    EXPECT_EQ(LC::TR("greeting"), "error") << "a destroyed controller no longer answers";
}

TEST_F(LocalizationControllerTest, WithoutABaseLocaleNothingLoadsAndEveryLookupGivesItsKey) {
    auto tables = SmallTables();
    tables.baseLocalization = nullptr;
    auto& controller = Start(std::move(tables), SystemLanguage::German);
    EXPECT_EQ(Current(controller), "(none)");
    EXPECT_EQ(Stored(), "(none)");
    EXPECT_EQ(LC::TR("greeting"), "greeting");
    EXPECT_THAT(warnings, ElementsAre("LocalizationController: base locale is not assigned!",
                                      "LocalizationController: currentLocalization or baseLocalization is null!"));
}

TEST_F(LocalizationControllerTest, FontsFallBackToTheBaseLocaleButBoldNeverToRegular) {
    auto& controller = Start(SmallTables(), SystemLanguage::German);
    EXPECT_EQ(controller.GetFont(FontWeight::Regular), "Deutsch Sans");
    EXPECT_EQ(controller.GetFont(FontWeight::Bold), "Base Sans Bold");
    controller.LoadLocalization("ru");
    EXPECT_EQ(controller.GetFont(FontWeight::Regular), "Base Sans");
    EXPECT_EQ(controller.GetFont(FontWeight::Bold), "Russian Bold");

    auto tables = SmallTables();
    tables.baseLocalization = Locale("base", SystemLanguage::Unknown, {"greeting"}, "Base Sans");
    controller.baseLocalization = tables.baseLocalization;
    controller.LoadLocalization("en");
    EXPECT_EQ(controller.GetFont(FontWeight::Bold), "") << "bold is not taken from a regular font";
}

} // namespace
