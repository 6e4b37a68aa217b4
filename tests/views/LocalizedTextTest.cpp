/*
 * Checks that texts follow the current locale, including their format, capitals and font, and that
 * the language row steps through the locales. A controller holds a base table of keys and two
 * locales; loading a locale changes the texts at once, while a text that has not started catches
 * up when it does. The scene runs on a manual clock, moved on by Frame.
 */
#include "views/widgets/LocalizedText.h"
#include "localization/LocalizationController.h"
#include "platform/base/Clock.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "views/settings/LanguageSettingsView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Platform::Text;

namespace {

// One font name fills both font fields, and an empty name means the locale brings no font of its
// own.
std::shared_ptr<const Localization> Locale(std::string code, std::string font, std::vector<std::string> items) {
    return std::make_shared<const Localization>(
        Localization{std::move(code), Platform::SystemLanguage::Unknown, font, font, std::move(items)});
}

class LocalizedTextTest : public testing::Test {
protected:
    // Texts are matched to keys by position: settings.language is the second key of the base, so
    // it gives "Language" in en and "Язык" in ru. With nothing stored in the preferences, the
    // system language selects English.
    LocalizedTextTest() {
        const auto base = Locale("base", "", {"lang.name", "settings.language"});
        controller =
            scene.CreateObject("Localization")
                ->AddComponent<LocalizationController>(LocaleTables{base,
                                                                    {Locale("en", "", {"English", "Language"}),
                                                                     Locale("ru", "Noto Sans", {"Русский", "Язык"})}},
                                                       preferences, Platform::SystemLanguage::English);
    }

    // The font is set before the LocalizedText is added, so there is a scene font for it to keep
    // or replace.
    Text& AddText(const std::string& name, LocalizedText::Settings settings, Platform::GameObject* parent = nullptr) {
        auto object = scene.CreateObject(name, parent);
        auto text = object->AddComponent<Text>();
        text->SetFontFamily("Inter");
        object->AddComponent<LocalizedText>(std::move(settings));
        return *text;
    }
    // The clock moves first, so the tick already sees the new time.
    void Frame() {
        clock.Advance(1.0 / 60);
        scene.Tick();
    }

    // Declared before the scene, which is built on it and so is destroyed first.
    Platform::ManualClock clock;
    Platform::Scene scene{clock};
    Platform::MemoryPreferenceStore preferences;
    std::shared_ptr<LocalizationController> controller;
};

TEST_F(LocalizedTextTest, FormatCapitalsAndTheLocalesFontApplyInAnyScript) {
    Text& label = AddText("Label", {.key = "settings.language", .format = "{0}:", .allCapital = true});
    Text& plain = AddText("Plain", {.key = "settings.language", .bUseLocaleFont = false});
    scene.Load();
    Frame();
    // The text is put into "{0}:" and raised to capitals: "Language" becomes "LANGUAGE:".
    EXPECT_EQ(label.GetText(), "LANGUAGE:");
    EXPECT_EQ(label.Style().family, "Inter") << "a locale and base without fonts keep the scene's font";

    // No frame follows, so the load itself must update the texts. The capitals of "Язык" also need
    // case mapping beyond ASCII.
    ASSERT_TRUE(controller->LoadLocalization("ru"));
    EXPECT_EQ(label.GetText(), "ЯЗЫК:");
    EXPECT_EQ(label.Style().family, "Noto Sans");
    EXPECT_EQ(plain.GetText(), "Язык");
    EXPECT_EQ(plain.Style().family, "Inter");
}

// Three cases side by side: a text that starts and is then hidden with its panel, one whose object
// is inactive from the outset, and the row's own name.
TEST_F(LocalizedTextTest, TheLanguageRowCyclesAndEveryStartedTextChangesBeforeItsName) {
    auto panel = scene.CreateObject("Hidden panel");
    Text& hidden = AddText("Hidden", {.key = "settings.language"}, panel.get());
    auto later = scene.CreateObject("Never shown yet");
    later->SetActive(false);
    Text& notStarted = AddText("Later", {.key = "settings.language"}, later.get());
    auto rowObject = scene.CreateObject("Language row");
    auto name = rowObject->AddComponent<Text>();
    auto row = rowObject->AddComponent<LanguageSettingsView>(name);
    scene.Load();
    Frame();
    // Hidden only after the first frame, so the text inside has already started.
    panel->SetActive(false);
    EXPECT_EQ(name->GetText(), "English");

    std::vector<std::string> seenAtLoad;
    // Notes what a listener sees during the load: the localized text is already Russian, while the
    // row still shows the old name.
    controller->OnLocalizationLoad.Add([&] { seenAtLoad = {hidden.GetText(), name->GetText()}; });
    row->LoadNextLanguage();
    EXPECT_EQ(hidden.GetText(), "Язык") << "a hidden text keeps following the locale";
    EXPECT_EQ(name->GetText(), "Русский");
    EXPECT_EQ(seenAtLoad, (std::vector<std::string>{"Язык", "English"}));
    EXPECT_EQ(preferences.GetString(LocalizationController::LocaleKey), "ru");

    // Its first activation comes after the change, so it must take the current locale when it
    // starts.
    later->SetActive(true);
    Frame();
    EXPECT_EQ(notStarted.GetText(), "Язык");

    // With two locales, a step on from ru, the last, returns to en, and a step back from en, the
    // first, returns to ru.
    row->LoadNextLanguage();
    EXPECT_EQ(name->GetText(), "English") << "the row wraps round";
    row->LoadPreviousLanguage();
    EXPECT_EQ(name->GetText(), "Русский");
}

} // namespace
