#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/InputModule.h"

#include <memory>

// Keeps exactly one UI input module live, each frame: the touch and pointer module on the phone screen, the VR
// module in VR mode. Main thread.
class InputModuleController : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<InputModuleController, ControlBehaviour>& m) {
        m.Field("userViewModel", &InputModuleController::userViewModel);
    }

    // Set in the scene; the VR module once the VR viewing provides one.
    Platform::Ref<Platform::InputModule> touchInputModule;
    Platform::Ref<Platform::InputModule> vrInputModule;

protected:
    void Update() override { EnableVRInput(userViewModel->IsVrMode); }

private:
    void EnableVRInput(bool enable);

    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
};
