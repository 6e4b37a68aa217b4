/*
 * Paints one graphic in the theme colour its settings name. Awake finds the graphic, Start paints
 * the current theme and subscribes to later loads, and both ways lead through ApplyTheme to
 * ThemeColour. OnDestroy ends the subscription.
 */
#include "theme/PlayerThemeColor.h"

#include "platform/scene/GameObject.h"
#include "theme/ThemeColour.h"
#include "theme/ThemeManager.h"

void PlayerThemeColor::ApplyCurrentTheme() {
    const ThemeManager* manager = ThemeManager::Instance();
    if (manager && manager->CurrentTheme()) ApplyTheme(*manager->CurrentTheme());
}

void PlayerThemeColor::Awake() { m_component = Object().GetComponentShared<Platform::Graphic>(); }

void PlayerThemeColor::Start() {
    ThemeManager* manager = ThemeManager::Instance();
    if (!manager) return;
    // A load that happened before this subscription is not announced to it, so the theme already
    // there is applied by hand.
    if (const auto& current = manager->CurrentTheme()) ApplyTheme(*current);
    _subscribedTo = std::static_pointer_cast<ThemeManager>(manager->shared_from_this());
    _subscription = manager->OnThemeLoad.Add(weak_from_this(), [this](const ColorTheme& theme) { ApplyTheme(theme); });
}

void PlayerThemeColor::OnDestroy() {
    ThemeManager* manager = ThemeManager::Instance();
    // Instance() may name a different manager by now, and _subscription counts only for the one
    // that issued it.
    if (manager && manager == _subscribedTo.Get()) manager->OnThemeLoad.Remove(_subscription);
}

void PlayerThemeColor::ApplyTheme(const ColorTheme& theme) {
    // The object must carry a graphic; one that lost it has nothing to colour.
    if (Platform::Graphic* graphic = m_component.Get())
        ThemeColour::Paint(*graphic, ThemeColour::Pick(theme, m_themeColorId, m_useScaleColor, m_scaleColor));
}
