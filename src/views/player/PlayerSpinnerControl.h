/*
 * Copies the player model's loading flag to an object's active state, on enable and then late in
 * each frame.
 */
#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

// Shows the spinner while the player loads. Main thread.
class PlayerSpinnerControl : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<PlayerSpinnerControl, ControlBehaviour>& m) {
        m.Field("_playerModel", &PlayerSpinnerControl::_playerModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::GameObject> targetObject;

protected:
    // Sets the spinner at once, so that it does not keep an old state until the first LateUpdate.
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh() {
        if (Platform::GameObject* spinner = targetObject.Get()) spinner->SetActive(_playerModel->IsLoading);
    }

    // Filled by injection; it has to be set before the first enable, because Refresh reads it
    // straight away.
    std::shared_ptr<Vesk::Models::PlayerModel> _playerModel;
};
