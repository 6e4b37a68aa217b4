#pragma once

#include "core/events/PlayerEvents.h"
#include "framework/context/ControlBehaviour.h"

// Opens the player's settings from a button bound to OnClick. Main thread.
class PlayerSettingsButtonMediator : public Wendle::Integration::ControlBehaviour {
public:
    void OnClick() { Emit<Vesk::Events::OpenPlayerSettings>(); }
};
