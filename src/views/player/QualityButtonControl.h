#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace Vesk::Views::Player {

// Hides the quality button while the medium has nothing to choose from (one source or none). Main thread.
class QualityButtonControl : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<QualityButtonControl, ControlBehaviour>& m) {
        m.Field("playerModel", &QualityButtonControl::playerModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::GameObject> qualityButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::shared_ptr<Models::PlayerModel> playerModel;
};

} // namespace Vesk::Views::Player
