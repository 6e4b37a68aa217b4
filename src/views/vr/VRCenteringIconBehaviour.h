#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <memory>

// The centering ring: while the user is centering it shows and fills over 3 s of scaled time, then recenters
// (RecenterPlayerSignal) and empties. Main thread.
class VRCenteringIconBehaviour : public Wendle::Integration::ControlBehaviour {
public:
    static constexpr float CenteringSeconds = 3;

    static void Injections(Wendle::DI::Members<VRCenteringIconBehaviour, ControlBehaviour>& m) {
        m.Field("userViewModel", &VRCenteringIconBehaviour::userViewModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::Image> fillImage;

protected:
    void Update() override;

private:
    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
};
