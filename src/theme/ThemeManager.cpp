/*
 * Chooses the preferred theme and hands it to the themed elements. OnCreated makes this manager
 * the known one, loads once and then follows the preference. LoadPreferredTheme sets currentTheme
 * before it raises OnThemeLoad, so a receiver that asks for CurrentTheme gets the new one.
 */
#include "theme/ThemeManager.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

using Vesk::Models::ThemePreferenceChanged;
using Vesk::Models::ThemeType;

ThemeManager* ThemeManager::Instance() {
    if (auto* known = _instance.Get()) return known;
    const auto* scene = Platform::Scene::Current();
    auto* found = scene ? scene->FindObjectOfType<ThemeManager>() : nullptr;
    // A manager found by the search may not have run OnCreated yet; its CurrentTheme is then still
    // null.
    if (found) _instance = std::static_pointer_cast<ThemeManager>(found->shared_from_this());
    return found;
}

std::shared_ptr<ColorTheme> ThemeManager::GetTheme(ColorThemeType type) const {
    if (!themes) return nullptr; // its injection failed, and was reported
    switch (type) {
    case ColorThemeType::Light: return themes->lightTheme;
    case ColorThemeType::Dark: return themes->darkTheme;
    }
    return nullptr;
}

void ThemeManager::OnCreated() {
    ControlBehaviour::OnCreated();
    _instance = std::static_pointer_cast<ThemeManager>(shared_from_this());
    // LoadPreferredTheme dereferences the chosen theme unchecked, so it is neither called nor
    // subscribed unless both themes are present, even when the preferred one is.
    if (!themes->lightTheme || !themes->darkTheme) {
        // The elements keep the colours the scene gave them.
        Platform::Log::Error("Themes are missing!");
        return;
    }
    LoadPreferredTheme();
    On<ThemePreferenceChanged>(&ThemeManager::LoadPreferredTheme);
}

void ThemeManager::LoadPreferredTheme() {
    currentTheme = preferences->ColorThemeType() == ThemeType::Dark ? themes->darkTheme : themes->lightTheme;
    if (!OnThemeLoad.Empty()) OnThemeLoad.Invoke(*currentTheme);
}
