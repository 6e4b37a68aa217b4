/*
 * On a playback failure or a way home, asks the manager for 2D mode.
 */
#include "views/vr/LeaveVrModeControl.h"

#include "core/events/NavigationEvents.h"
#include "core/models/PlayerModel.h"

namespace Vesk::Views {

void LeaveVrModeControl::OnCreated() {
    ControlBehaviour::OnCreated();
    On<Vesk::Models::PlayerModel::PlaybackFailed>(&LeaveVrModeControl::Leave);
    On<Vesk::Events::NavigateHome>(&LeaveVrModeControl::Leave);
}

void LeaveVrModeControl::Leave() {
    // Both signals also come outside VR, where there is nothing to leave.
    if (!userViewModel->IsVrMode) return;
    if (auto* manager = vrModeManager.Get()) manager->SwitchTo2DMode();
}

} // namespace Vesk::Views
