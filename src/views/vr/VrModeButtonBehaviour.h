#pragma once

#include "core/events/DisplayEvents.h"
#include "framework/context/ControlBehaviour.h"

namespace Vesk::Views {

// The button that enters VR mode.
class VrModeButtonBehaviour : public Wendle::Integration::ControlBehaviour {
public:
    void Click() { Emit<Vesk::Events::EnterVrMode>(); }
};

} // namespace Vesk::Views
