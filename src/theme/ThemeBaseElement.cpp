/*
 * Ties an element to the theme manager at creation: the current theme first, then later loads,
 * both through the virtual ApplyTheme.
 */
#include "theme/ThemeBaseElement.h"

#include "theme/ThemeManager.h"

void ThemeBaseElement::Awake() {
    ThemeManager* manager = ThemeManager::Instance();
    // Nothing here tries again: an element created while no manager can be found stays
    // unsubscribed.
    if (!manager) return;
    if (const auto& current = manager->CurrentTheme()) ApplyTheme(*current);
    _subscribedTo = std::static_pointer_cast<ThemeManager>(manager->shared_from_this());
    _subscription = manager->OnThemeLoad.Add(weak_from_this(), [this](const ColorTheme& theme) { ApplyTheme(theme); });
}

void ThemeBaseElement::ApplyTheme(const ColorTheme&) {}

void ThemeBaseElement::OnDestroy() {
    ThemeManager* manager = ThemeManager::Instance();
    if (manager && manager == _subscribedTo.Get()) manager->OnThemeLoad.Remove(_subscription);
}
