/*
 * Advances the ring each frame while IsUserCentering is set, and clears that flag itself when
 * full.
 */
#include "views/vr/VRCenteringIconBehaviour.h"

#include "core/events/DisplayEvents.h"
#include "platform/scene/Time.h"

void VRCenteringIconBehaviour::Update() {
    const bool centering = userViewModel->IsUserCentering;
    if (auto* ring = canvas.Get()) ring->SetEnabled(centering);
    auto* fill = fillImage.Get();
    if (!fill || !centering) return;
    // A frame of 0.03 s adds 0.01, so about 100 such frames fill it.
    fill->SetFillAmount(fill->FillAmount() + Platform::Time::DeltaTime() / CenteringSeconds);
    if (fill->FillAmount() < 1) return;
    userViewModel->IsUserCentering = false;
    fill->SetFillAmount(0);
    Emit<Vesk::Events::RecenterPlayerSignal>();
}
