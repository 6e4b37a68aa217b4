#pragma once

#include "core/events/PlayerEvents.h"
#include "framework/context/ControlBehaviour.h"

namespace Vesk::Views::Player {

// A button that opens the player's settings, bound to OnClick.
class MediaSettingsButtonControl : public Wendle::Integration::ControlBehaviour {
public:
    void OnClick() { Emit<Events::OpenPlayerSettings>(); }
};

// The settings entry of the player's controls, bound to OnSettingsClick.
class MediaSettingsUiControl : public Wendle::Integration::ControlBehaviour {
public:
    void OnSettingsClick() { Emit<Events::OpenPlayerSettings>(); }
};

// Marks the player's settings window.
class PlayerSettingsWindow : public Platform::Component {};

} // namespace Vesk::Views::Player
