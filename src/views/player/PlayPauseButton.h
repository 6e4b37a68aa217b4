#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Icon.h"

#include <memory>

// The play and pause button: its icon shows what a press does (play while paused, pause while playing), or
// stop for a medium that does not play. Main thread.
class PlayPauseButton : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<PlayPauseButton, ControlBehaviour>& m) {
        m.Field("playerModel", &PlayPauseButton::playerModel);
    }

    // Set in the scene: the icon and the Material icon code points of its three states.
    char32_t playSprite = 0xE037;
    char32_t pauseSprite = 0xE034;
    char32_t stopSprite = 0xE047;
    Platform::Ref<Platform::Icon> icon;

    // Bound to the button's click.
    void OnClick();

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
};
