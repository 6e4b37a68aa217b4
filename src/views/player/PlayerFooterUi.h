#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Swaps the player's header and controls for its settings panel while the settings are open. It starts in the
// player state each time it is enabled. Main thread.
class PlayerFooterUi : public Wendle::Integration::ControlBehaviour {
public:
    // Set in the scene.
    Platform::Ref<Platform::GameObject> headerUi;
    Platform::Ref<Platform::GameObject> playerPanel;
    Platform::Ref<Platform::GameObject> settingsPanel;

    void SwitchToPlayer();
    void SwitchToSettings();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
