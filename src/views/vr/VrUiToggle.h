#pragma once

#include "framework/context/ControlBehaviour.h"

namespace Vesk::Views {

// Shows or hides the VR player interface once a frame, however many times it was asked in that frame: Toggle
// only marks it, and the late step emits ShowHideVrUi. Main thread.
class VrUiToggle : public Wendle::Integration::ControlBehaviour {
public:
    void Toggle() { isTriggered = true; }

protected:
    void LateUpdate() override;

private:
    bool isTriggered = false;
};

} // namespace Vesk::Views
