#pragma once

#include "localization/LocaleTables.h"
#include "localization/Localization.h"
#include "platform/base/Event.h"
#include "platform/device/IPreferenceStore.h"
#include "platform/device/SystemLanguage.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Chooses the locale, switches it on request, remembers the choice and translates keys. On the first run the
// locale follows the device language; afterwards the user's stored choice wins. One lives in the scene and is
// reached through Instance(). Main thread only.
class LocalizationController : public Platform::Component {
public:
    // The preference key of the chosen locale's code; its absence marks the first run.
    static constexpr std::string_view LocaleKey = "locale";
    // The code assumed when none is stored.
    static constexpr std::string_view DefaultLocaleName = "en";

    // The store must outlive the controller. The device language is taken once, as the app starts.
    LocalizationController(LocaleTables tables, Platform::IPreferenceStore& preferences,
                           Platform::SystemLanguage systemLanguage);

    // The controller created last, while it lives; null before any was created and once it is destroyed.
    static std::shared_ptr<LocalizationController> Instance();

    // Raised after a locale was loaded and its code stored; receivers refresh their texts inside the call.
    Platform::Event<> OnLocalizationLoad;

    // Set in the scene, before the scene wakes the controller.
    std::shared_ptr<const Localization> baseLocalization;
    std::vector<std::shared_ptr<const Localization>> localizations; // in cycling order
    std::string languageNameKey = "lang.name";                      // the key of a locale's own language name
    bool useBaseLocale = false;                                     // whether a stored code may pick the base

    // The locale in use; null until one is loaded.
    const std::shared_ptr<const Localization>& CurrentLocalization() const { return _currentLocalization; }

    // The key's text in the current locale, or in the given one. Every failure gives the key itself.
    std::string Translate(std::string_view key) const;
    std::string Translate(const std::shared_ptr<const Localization>& locale, std::string_view key) const;

    // Makes the locale current, also a null one; a real one has its code stored and OnLocalizationLoad raised.
    void LoadLocalization(std::shared_ptr<const Localization> locale);
    // Loads the locale of that code (compared exactly); false, changing nothing, when none has it.
    bool LoadLocalization(std::string_view code);
    // Load the next or previous selectable locale, wrapping round; nothing when there is none.
    void LoadNextLocalization();
    void LoadPreviousLocalization();

    // The current locale's font of that weight, else the base locale's; empty when neither has one. Bold never
    // falls back to the regular font.
    std::string GetFont(FontWeight weight) const;
    std::string GetCurrentLanguageReadableName() const;

    bool IsFirstRun() const;
    // The selectable locale of the device language, else the first selectable one; null when there is none.
    std::shared_ptr<const Localization> DetectSystemLanguage() const;
    std::string LoadPreferredLocale() const;
    void SavePreferredLocale();
    // The locale's place among the selectable ones, -1 when it is not among them.
    int GetLocalizationIndex(const std::shared_ptr<const Localization>& locale) const;
    // The key's index among the base locale's items, -1 when absent or when there is no base.
    int GetIntKey(std::string_view key) const;

protected:
    void Awake() override;

private:
    static inline std::weak_ptr<LocalizationController> _instance;

    Platform::IPreferenceStore& _preferences;
    Platform::SystemLanguage _systemLanguage;
    std::shared_ptr<const Localization> _currentLocalization;
};
