/*
 * Maps four signals onto the active state of two menu objects, which is itself the only record of
 * what is open.
 */
#include "views/vr/VrMenuControl.h"

#include "core/events/PlayerEvents.h"

namespace Vesk::Views::Player {

using namespace Vesk::Events;

void VrMenuControl::OnEnable() {
    // Closed directly, without a signal, so that other listeners are not told of a closing.
    if (auto* menu = settingsMenu.Get()) menu->SetActive(false);
    if (auto* menu = qualityMenu.Get()) menu->SetActive(false);
    On<OpenPlayerSettings>(&VrMenuControl::OpenSettings);
    On<ClosePlayerSettings>(&VrMenuControl::CloseAll);
    On<ToggleQualityMenu>(&VrMenuControl::ToggleQuality);
    On<SelectMediaQuality>(&VrMenuControl::QualityChosen);
}

void VrMenuControl::OnDisable() {
    Off<OpenPlayerSettings>(&VrMenuControl::OpenSettings);
    Off<ClosePlayerSettings>(&VrMenuControl::CloseAll);
    Off<ToggleQualityMenu>(&VrMenuControl::ToggleQuality);
    Off<SelectMediaQuality>(&VrMenuControl::QualityChosen);
}

void VrMenuControl::OpenSettings() {
    if (auto* menu = settingsMenu.Get()) menu->SetActive(true);
}

void VrMenuControl::CloseAll() {
    if (auto* menu = settingsMenu.Get()) menu->SetActive(false);
    if (auto* menu = qualityMenu.Get()) menu->SetActive(false);
}

// Reads the menu's own flag, so it stays right after CloseAll has closed it.
void VrMenuControl::ToggleQuality() {
    if (auto* menu = qualityMenu.Get()) menu->SetActive(!menu->ActiveSelf());
}

// Goes through the signal rather than CloseAll, so that its other listeners hear it too.
void VrMenuControl::QualityChosen() { Emit<ClosePlayerSettings>(); }

} // namespace Vesk::Views::Player
