/*
 * Keeps the open popup in `_activePopup` and derives the active state of three objects from it.
 * Events change the field, and UpdateView then applies it. The close button and the choice of a
 * quality leave the field alone: they emit ClosePlayerSettings, which leads back to Close and also
 * reaches other listeners, such as PlayerFooterUi.
 */
#include "views/player/PlayerSettingsMenuControl.h"

#include "core/events/PlayerEvents.h"
#include "platform/base/Log.h"

namespace Vesk::Views::Player {

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* target = object.Get()) target->SetActive(active);
}
} // namespace

std::string_view PlayerSettingsMenuControl::Name(Popup popup) {
    switch (popup) {
    case Popup::Settings: return "Settings";
    case Popup::Quality: return "Quality";
    case Popup::None: break;
    }
    // Reached by None and also by a value outside the enum.
    return "None";
}

void PlayerSettingsMenuControl::OnCloseClick() { Emit<Events::ClosePlayerSettings>(); }

void PlayerSettingsMenuControl::OnEnable() {
    // Drops the popup left open at the last disable, before the events can change the state again.
    _activePopup = Popup::None;
    UpdateView();
    On<Events::OpenPlayerSettings>(&PlayerSettingsMenuControl::Open);
    On<Events::ToggleQualityMenu>(&PlayerSettingsMenuControl::ToggleQuality);
    On<Events::ClosePlayerSettings>(&PlayerSettingsMenuControl::Close);
    On<Events::SelectMediaQuality>(&PlayerSettingsMenuControl::CloseAfterChoice);
}

void PlayerSettingsMenuControl::OnDisable() {
    Off<Events::OpenPlayerSettings>(&PlayerSettingsMenuControl::Open);
    Off<Events::ToggleQualityMenu>(&PlayerSettingsMenuControl::ToggleQuality);
    Off<Events::ClosePlayerSettings>(&PlayerSettingsMenuControl::Close);
    Off<Events::SelectMediaQuality>(&PlayerSettingsMenuControl::CloseAfterChoice);
}

void PlayerSettingsMenuControl::Open() {
    Platform::Log::Info("Open media settings");
    _activePopup = Popup::Settings;
    UpdateView();
}

void PlayerSettingsMenuControl::ToggleQuality() {
    Platform::Log::Info("Toggle media quality settings, activePopup: {}", Name(_activePopup));
    // From None this goes straight to Quality, which opens the settings with it; the next toggle
    // goes back to Settings, not to None.
    _activePopup = _activePopup == Popup::Quality ? Popup::Settings : Popup::Quality;
    UpdateView();
}

void PlayerSettingsMenuControl::Close() {
    Platform::Log::Info("Close media settings");
    _activePopup = Popup::None;
    UpdateView();
}

// The theater mediator, which listens from its creation, has switched the quality by now.
void PlayerSettingsMenuControl::CloseAfterChoice() { Emit<Events::ClosePlayerSettings>(); }

void PlayerSettingsMenuControl::UpdateView() {
    SetActive(screenShield, _activePopup != Popup::None);
    // The settings stay active beneath the quality list: Quality activates all three objects,
    // Settings the shield and the settings popup, None nothing.
    SetActive(settingsPopup, _activePopup != Popup::None);
    SetActive(qualityPopup, _activePopup == Popup::Quality);
}

} // namespace Vesk::Views::Player
