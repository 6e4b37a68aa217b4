#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "media/MediaEnumerations.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace Vesk::Views {

// Shows an element only for one kind of medium (Undefined: only while there is none). Main thread.
class PlayerUiModeElement : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<PlayerUiModeElement, ControlBehaviour>& m) {
        m.Field("playerModel", &PlayerUiModeElement::playerModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::GameObject> targetUiElement;
    Data::MediaType activeForMedia = Data::MediaType::Undefined;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::shared_ptr<Models::PlayerModel> playerModel;
};

} // namespace Vesk::Views
