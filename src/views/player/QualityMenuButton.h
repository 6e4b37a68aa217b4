#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Vesk::Views::Player {

// The settings row that names the current quality and opens or closes the quality list; its icon shows only
// when there is a choice. Main thread.
class QualityMenuButton : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<QualityMenuButton, ControlBehaviour>& m) {
        m.Field("playerModel", &QualityMenuButton::playerModel);
    }

    // Set in the scene; the text is optional.
    Platform::Ref<Platform::Text> qualityText;
    Platform::Ref<Platform::GameObject> icon;

    // Bound to the button's click: toggles the list when the medium has more than one source.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::shared_ptr<Models::PlayerModel> playerModel;
};

} // namespace Vesk::Views::Player
