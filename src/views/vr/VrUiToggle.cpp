/*
 * Clears the request before emitting, so one made during the emit is kept.
 */
#include "views/vr/VrUiToggle.h"

#include "core/events/DisplayEvents.h"

namespace Vesk::Views {

void VrUiToggle::LateUpdate() {
    if (!isTriggered) return;
    isTriggered = false;
    Emit<Vesk::Events::ShowHideVrUi>();
}

} // namespace Vesk::Views
