#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"

#include <memory>

namespace UI::MainRoomUI {

// The recenter button of the VR interface: it starts the 3-second countdown that VRCenteringIconBehaviour shows
// and ends with a recenter, so that the user has time to face where the front should be.
class RecenterButtonBehaviour : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<RecenterButtonBehaviour, ControlBehaviour>& m) {
        m.Field("userViewModel", &RecenterButtonBehaviour::userViewModel);
    }

    void Click() { userViewModel->IsUserCentering = true; }

private:
    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
};

} // namespace UI::MainRoomUI
