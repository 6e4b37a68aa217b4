#pragma once

#include "core/models/PlayerModel.h"
#include "core/models/UserInputModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "views/widgets/UiOverlay.h"

#include <functional>
#include <memory>

// Shows and hides the player's controls: a tap on the picture toggles them, and they fade out by themselves
// `autoHideDelaySeconds` (unscaled) after the last touch while the medium plays, but not while a settings popup is
// open or a finger is on a control. Main thread.
class UiVisibilityController : public Wendle::Integration::ControlBehaviour {
public:
    // Whether the player's settings menu has a popup open; unset when there is no menu.
    using PopupQuery = std::function<bool()>;

    UiVisibilityController(Platform::Ref<Talvo::Library::UiOverlay> mediaUI, PopupQuery playerSettingsMenu = {},
                           float autoHideDelaySeconds = 3);

    static void Injections(Wendle::DI::Members<UiVisibilityController, ControlBehaviour>& m) {
        m.Field("userInputModel", &UiVisibilityController::userInputModel);
        m.Field("playerModel", &UiVisibilityController::playerModel);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ToggleUiVisibility();
    bool CanHide() const;
    bool IsAnyPopupActive() const;

    Platform::Ref<Talvo::Library::UiOverlay> mediaUI;
    PopupQuery playerSettingsMenu;
    float autoHideDelaySeconds;
    std::shared_ptr<Vesk::Models::UserInputModel> userInputModel;
    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
    double _lastUiActivityTime = 0;
};
