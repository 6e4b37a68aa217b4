/*
 * Emits the gyroscope request on a click and polls the view model for the resulting state.
 */
#include "views/settings/GyroToggleView.h"

#include "core/events/DisplayEvents.h"

namespace Vesk::Views {

void GyroToggleView::OnClick() { Emit<Events::ToggleGyroMode>(); }

void GyroToggleView::Update() {
    const bool enabled = userViewModel->IsGyroModeEnabled;
    // As lastViewMode starts out false, a mode already on is marked by the first Update.
    if (enabled == lastViewMode) return;
    lastViewMode = enabled;
    if (UI::TouchButton* shown = button.Get()) shown->SetSelected(enabled);
}

} // namespace Vesk::Views
