#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "media/PlayerEnumerations.h"
#include "platform/scene/Ref.h"
#include "views/player/MessagePopup.h"

#include <memory>
#include <string>

// Tells the user that playback failed, in a popup naming the class of the failure. It listens from its start
// for as long as the app runs, so that a failure reported while the player screen is being left still shows;
// disabling it hides the popup. Main thread.
class PlayerPopupControl : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<PlayerPopupControl, ControlBehaviour>& m) {
        m.Field("playerModel", &PlayerPopupControl::playerModel);
    }

    // Set in the scene; required.
    Platform::Ref<MessagePopup> messagePopup;

    // The message for a failure class in the current language; an unknown class gets the generic one.
    static std::string GetLocalizedErrorMessage(MultiMediaPlayer::PlaybackErrorType errorType);
    // Shows the medium's title, as it is, with no description.
    void ShowInfo();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ShowFailure();

    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
};
