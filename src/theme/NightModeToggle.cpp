/*
 * Links a toggle and the theme preference both ways: a flip writes the preference, and a
 * preference change redraws the toggle through UpdateView.
 */
#include "theme/NightModeToggle.h"

using Vesk::Models::ThemePreferenceChanged;
using Vesk::Models::ThemeType;

void NightModeToggle::OnToggle(bool value) { preferences->SetTheme(value ? ThemeType::Dark : ThemeType::Light); }

void NightModeToggle::OnEnable() {
    // Catches up with a change made while the toggle was disabled and not listening.
    UpdateView();
    On<ThemePreferenceChanged>(&NightModeToggle::UpdateView);
}

void NightModeToggle::OnDisable() { Off<ThemePreferenceChanged>(&NightModeToggle::UpdateView); }

void NightModeToggle::UpdateView() {
    if (Platform::Toggle* view = toggle.Get()) view->SetIsOn(preferences->ColorThemeType() == ThemeType::Dark);
}
