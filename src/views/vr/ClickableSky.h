#pragma once

#include "core/events/DisplayEvents.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/ui/EventHandlers.h"

// The background behind everything in VR mode: a click on it (by dwell or trigger) shows or hides the floating
// interface.
class ClickableSky : public Wendle::Integration::ControlBehaviour, public Platform::IPointerClickHandler {
public:
    void OnPointerClick(Platform::PointerEventData&) override { Emit<Vesk::Events::SkyClicked>(); }
};
