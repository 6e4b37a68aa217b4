/*
 * Moves the header, the controls and the settings panel between two fixed states as the settings
 * open and close. It listens only while enabled.
 */
#include "views/player/PlayerFooterUi.h"

#include "core/events/PlayerEvents.h"

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* target = object.Get()) target->SetActive(active);
}
} // namespace

void PlayerFooterUi::SwitchToPlayer() {
    SetActive(headerUi, true);
    SetActive(playerPanel, true);
    SetActive(settingsPanel, false);
}

void PlayerFooterUi::SwitchToSettings() {
    SetActive(headerUi, false);
    SetActive(playerPanel, false);
    SetActive(settingsPanel, true);
}

void PlayerFooterUi::OnEnable() {
    // Settings events sent while this was disabled went unheard, so the panels are put into a
    // known state first.
    SwitchToPlayer();
    On<Vesk::Events::OpenPlayerSettings>(&PlayerFooterUi::SwitchToSettings);
    On<Vesk::Events::ClosePlayerSettings>(&PlayerFooterUi::SwitchToPlayer);
}

void PlayerFooterUi::OnDisable() {
    // These pairs must match those in OnEnable, or a subscription would outlast the disable.
    Off<Vesk::Events::OpenPlayerSettings>(&PlayerFooterUi::SwitchToSettings);
    Off<Vesk::Events::ClosePlayerSettings>(&PlayerFooterUi::SwitchToPlayer);
}
