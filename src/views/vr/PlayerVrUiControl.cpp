/*
 * Keeps the interface, the pill and the settings menus in step with two states: VrUiVisible in the
 * shared model and the gaze mode in GazePointer. The signal handlers change the model first and
 * then call ApplyVisibility, which carries it to the scene; the pill follows the gaze mode alone,
 * whether or not the interface shows.
 */
#include "views/vr/PlayerVrUiControl.h"

#include "core/events/DisplayEvents.h"
#include "core/events/PlayerEvents.h"
#include "platform/base/Log.h"
#include "platform/scene/Wait.h"
#include "viewing/vr/GazePointer.h"

namespace UI::MainRoomUI {

using namespace Vesk::Events;

void PlayerVrUiControl::OnEnable() {
    // The pointer may not exist yet when this is enabled; the subscription is then tried once more
    // on the next frame, and not after that.
    if (GazePointer::instance())
        SubscribeToGazePointer();
    else
        StartRoutine(SubscribeToGazePointerDeferred());
    On<ShowHideVrUi>(&PlayerVrUiControl::Toggle);
    On<SkyClicked>(&PlayerVrUiControl::Toggle);
    On<PlaybackFinished>(&PlayerVrUiControl::ForceVisible);
    On<PlaybackError>(&PlayerVrUiControl::ForceVisibleAfterError);
    ApplyVisibility();
    UpdatePillVisibility();
}

void PlayerVrUiControl::OnDisable() {
    if (GazePointer* gaze = GazePointer::instance()) gaze->OnSwitchSelectionMode.Remove(_gazeSubscription);
    _gazeSubscription = 0;
    Off<ShowHideVrUi>(&PlayerVrUiControl::Toggle);
    Off<SkyClicked>(&PlayerVrUiControl::Toggle);
    Off<PlaybackFinished>(&PlayerVrUiControl::ForceVisible);
    Off<PlaybackError>(&PlayerVrUiControl::ForceVisibleAfterError);
    // The pill rides with the head, outside the VR interface: it goes with it.
    if (auto* marker = pill.Get()) marker->SetActive(false);
}

void PlayerVrUiControl::SubscribeToGazePointer() {
    GazePointer* gaze = GazePointer::instance();
    if (!gaze) return;
    // Dropping the former subscription first keeps one handler at most, however often this runs.
    gaze->OnSwitchSelectionMode.Remove(_gazeSubscription);
    _gazeSubscription = gaze->OnSwitchSelectionMode.Add(weak_from_this(), [this](bool) { UpdatePillVisibility(); });
    UpdatePillVisibility();
}

Platform::Task<> PlayerVrUiControl::SubscribeToGazePointerDeferred() {
    co_await Platform::NextFrame();
    SubscribeToGazePointer();
}

void PlayerVrUiControl::Toggle() {
    _uiModel->VrUiVisible = !_uiModel->VrUiVisible;
    ApplyVisibility();
}

void PlayerVrUiControl::ForceVisible() {
    _uiModel->VrUiVisible = true;
    ApplyVisibility();
}

void PlayerVrUiControl::ForceVisibleAfterError() {
    ForceVisible();
    UpdatePillVisibility();
}

void PlayerVrUiControl::ApplyVisibility() {
    if (_uiModel->VrUiVisible) {
        // The jump comes before Show, so the interface is already in place when it appears.
        if (auto* follow = cameraFollow.Get()) follow->Jump();
        if (auto* ui = playerUI.Get()) ui->Show();
    } else {
        if (auto* ui = playerUI.Get()) ui->Hide();
        // An open settings or quality menu closes with the interface, and does not come back with
        // it.
        Emit<ClosePlayerSettings>();
    }
}

void PlayerVrUiControl::UpdatePillVisibility() {
    // Without a pointer the mode counts as off and the pill is hidden.
    const GazePointer* gaze = GazePointer::instance();
    const bool on = gaze && gaze->useGazeSelection;
    if (auto* marker = pill.Get()) marker->SetActive(on);
    Platform::Log::Info("UpdatePillVisibility: {}", on ? "True" : "False");
}

} // namespace UI::MainRoomUI
