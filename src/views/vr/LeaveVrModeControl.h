#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "viewing/vr/VRModeManager.h"

#include <memory>

namespace Vesk::Views {

// Leaves VR mode when the app goes home in it (a failed medium, or the way home), so that home and its messages
// are seen on the phone's screen rather than hidden behind the viewer's lenses. It listens for the app's whole
// life, on an object that stays active while the screens come and go. Main thread.
class LeaveVrModeControl : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<LeaveVrModeControl, ControlBehaviour>& m) {
        m.Field("userViewModel", &LeaveVrModeControl::userViewModel);
    }

    // Set in the scene.
    Platform::Ref<VRModeManager> vrModeManager;

protected:
    void OnCreated() override;

private:
    void Leave();

    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
};

} // namespace Vesk::Views
