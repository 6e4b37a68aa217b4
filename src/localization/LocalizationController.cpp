/*
 * Picks a locale on waking and answers lookups from it. Loading by code, by cycling or by device
 * language only finds a locale; all of them end in the LoadLocalization that takes a pointer,
 * which alone changes the current locale, stores its code and tells the receivers. A lookup turns
 * the key into an index in the base locale and reads that index in the requested locale, so both
 * must list their items in the same order.
 */
#include "localization/LocalizationController.h"

#include "media/EnumName.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <utility>

namespace Log = Platform::Log;

LocalizationController::LocalizationController(LocaleTables tables, Platform::IPreferenceStore& preferences,
                                               Platform::SystemLanguage systemLanguage)
    : baseLocalization(std::move(tables.baseLocalization)), localizations(std::move(tables.localizations)),
      _preferences(preferences), _systemLanguage(systemLanguage) {}

std::shared_ptr<LocalizationController> LocalizationController::Instance() {
    auto controller = _instance.lock();
    // A destroyed component may still be held by someone for a moment; it no longer answers.
    if (controller && controller->IsDestroyed()) return nullptr;
    return controller;
}

void LocalizationController::Awake() {
    // Registered before any locale is loaded, because loading raises OnLocalizationLoad and
    // receivers may translate through Instance() inside that call.
    _instance = std::static_pointer_cast<LocalizationController>(shared_from_this());
    if (!baseLocalization) {
        Log::Warning("LocalizationController: base locale is not assigned!");
        return;
    }
    // Asked before loading, since loading stores a code and so ends the first run. With a German
    // device and the locales en and de, "de" is loaded and stored, and the next start takes the
    // path below. If there is no locale to load, nothing is stored and the next start counts as a
    // first run again.
    if (IsFirstRun()) {
        LoadLocalization(DetectSystemLanguage());
        return;
    }
    const auto code = LoadPreferredLocale();
    if (LoadLocalization(code)) return;
    // A code from an older version, or a hand-edited file, would otherwise leave every text a bare key until
    // the user found the language picker; choosing as on a first run also replaces the stale code.
    Log::Info("[LocalizationController] No locale has the stored code \"{}\"; choosing by the system language {}", code,
              _systemLanguage);
    LoadLocalization(DetectSystemLanguage());
}

std::string LocalizationController::Translate(std::string_view key) const {
    return Translate(_currentLocalization, key);
}

std::string LocalizationController::Translate(const std::shared_ptr<const Localization>& locale,
                                              std::string_view key) const {
    if (!locale) {
        Log::Warning("LocalizationController: currentLocalization or baseLocalization is null!");
        return std::string(key);
    }
    const int index = GetIntKey(key);
    if (index < 0) {
        Log::Warning("LocalizationController: can't find key {}", key);
        return std::string(key);
    }
    // A locale set directly on the public fields may have fewer items than the base; its missing
    // tail gives keys.
    if (static_cast<size_t>(index) >= locale->items.size()) return std::string(key);
    return locale->items[static_cast<size_t>(index)];
}

void LocalizationController::LoadLocalization(std::shared_ptr<const Localization> locale) {
    // Set first, because both saving and the receivers read the current locale. A null one stops
    // here: the stored code stays as it was and no receiver is told. Loading the locale already in
    // use stores and raises again.
    _currentLocalization = std::move(locale);
    if (!_currentLocalization) return;
    Log::Info("[LocalizationController] Loaded {}", _currentLocalization->localeName);
    SavePreferredLocale();
    OnLocalizationLoad.Invoke();
}

bool LocalizationController::LoadLocalization(std::string_view code) {
    // The base is tried first, so when it is allowed it wins over a selectable locale with the
    // same code.
    if (useBaseLocale && baseLocalization && baseLocalization->localeName == code) {
        LoadLocalization(baseLocalization);
        return true;
    }
    const auto found =
        std::ranges::find_if(localizations, [&](const auto& locale) { return locale && locale->localeName == code; });
    if (found == localizations.end()) return false;
    LoadLocalization(*found);
    return true;
}

void LocalizationController::LoadNextLocalization() {
    if (localizations.empty()) return;
    // A current locale outside the list has index -1, so it leads to the first.
    const int next = GetLocalizationIndex(_currentLocalization) + 1;
    // Of three locales, index 2 gives next = 3, which is not less than 3, so it wraps to 0.
    LoadLocalization(localizations[std::cmp_less(next, localizations.size()) ? static_cast<size_t>(next) : 0]);
}

void LocalizationController::LoadPreviousLocalization() {
    if (localizations.empty()) return;
    // A current locale outside the list has index -1, so it leads to the last.
    const int previous = GetLocalizationIndex(_currentLocalization) - 1;
    // From index 0, previous is -1, and from outside the list it is -2; both wrap to the last
    // locale.
    LoadLocalization(localizations[previous >= 0 ? static_cast<size_t>(previous) : localizations.size() - 1]);
}

std::string LocalizationController::GetFont(FontWeight weight) const {
    const auto fontOf = [weight](const Localization& locale) {
        return weight == FontWeight::Bold ? locale.boldFont : locale.font;
    };
    // The fallback is decided for the requested weight alone. A base read by LocaleTableLoader
    // carries no fonts, so with it a locale lacking that font gives an empty name.
    if (_currentLocalization && !fontOf(*_currentLocalization).empty()) return fontOf(*_currentLocalization);
    if (baseLocalization) return fontOf(*baseLocalization);
    return {};
}

std::string LocalizationController::GetCurrentLanguageReadableName() const {
    return Translate(_currentLocalization, languageNameKey);
}

bool LocalizationController::IsFirstRun() const { return !_preferences.HasKey(LocaleKey); }

std::shared_ptr<const Localization> LocalizationController::DetectSystemLanguage() const {
    // When several locales name the same device language, the earliest in cycling order wins.
    const auto found = std::ranges::find_if(
        localizations, [&](const auto& locale) { return locale && locale->systemLanguage == _systemLanguage; });
    if (found != localizations.end()) return *found;
    return localizations.empty() ? nullptr : localizations.front();
}

std::string LocalizationController::LoadPreferredLocale() const {
    return _preferences.GetString(LocaleKey, DefaultLocaleName);
}

void LocalizationController::SavePreferredLocale() {
    if (_currentLocalization) _preferences.SetString(LocaleKey, _currentLocalization->localeName);
}

int LocalizationController::GetLocalizationIndex(const std::shared_ptr<const Localization>& locale) const {
    if (!locale) return -1;
    // Compares pointers, not codes: a separate copy with the same localeName is not found, nor is
    // a base that is not itself in the list.
    const auto found = std::ranges::find(localizations, locale);
    return found == localizations.end() ? -1 : static_cast<int>(found - localizations.begin());
}

int LocalizationController::GetIntKey(std::string_view key) const {
    if (!baseLocalization) return -1;
    const auto& keys = baseLocalization->items;
    // A linear search on each translation, so its cost grows with the number of keys.
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}
