/*
 * Joins three parts: the button, its own ring and the shared GazePointer, which holds the mode. A
 * finished ring and a click both end in OnClick, which only asks the pointer to switch; the images
 * change when the pointer's event comes back through UpdateVisuals.
 */
#include "views/vr/GazeButtonBehaviour.h"

#include "viewing/vr/GazePointer.h"

namespace Vesk::Views {

void GazeButtonBehaviour::OnEnable() {
    if (auto* ring = selector.Get()) {
        _ringSubscription = ring->OnFinishFill.Add(weak_from_this(), [this] { OnClick(); });
        // The ring shows only between pointer enter and exit, so it starts hidden.
        ring->Object().SetActive(false);
    }
    if (GazePointer* gaze = GazePointer::instance()) {
        _gazeSubscription = gaze->OnSwitchSelectionMode.Add(weak_from_this(), [this](bool on) { UpdateVisuals(on); });
        // The event reports changes only, so the present mode is read once here.
        UpdateVisuals(gaze->useGazeSelection);
    }
}

void GazeButtonBehaviour::OnDisable() {
    if (auto* ring = selector.Get()) {
        ring->OnFinishFill.Remove(_ringSubscription);
        ring->Object().SetActive(false);
    }
    if (GazePointer* gaze = GazePointer::instance()) gaze->OnSwitchSelectionMode.Remove(_gazeSubscription);
    _ringSubscription = _gazeSubscription = 0;
}

void GazeButtonBehaviour::OnClick() {
    if (GazePointer* gaze = GazePointer::instance()) gaze->SwitchSelectionMode();
}

void GazeButtonBehaviour::OnPointerEnter(Platform::PointerEventData&) { SetRingActive(true); }

void GazeButtonBehaviour::OnPointerExit(Platform::PointerEventData&) { SetRingActive(false); }

void GazeButtonBehaviour::SetRingActive(bool active) {
    if (auto* ring = selector.Get()) ring->Object().SetActive(active);
}

void GazeButtonBehaviour::UpdateVisuals(bool on) {
    if (auto* image = imageGazeOn.Get()) image->SetActive(on);
    if (auto* image = imageGazeOff.Get()) image->SetActive(!on);
}

} // namespace Vesk::Views
