/*
 * Sets the button's visibility from the model's quality count, on enable and on media changes
 * while enabled.
 */
#include "views/player/QualityButtonControl.h"

namespace Vesk::Views::Player {

void QualityButtonControl::OnEnable() {
    Refresh();
    On<Models::PlayerModel::MediaChanged>(&QualityButtonControl::Refresh);
}

void QualityButtonControl::OnDisable() { Off<Models::PlayerModel::MediaChanged>(&QualityButtonControl::Refresh); }

void QualityButtonControl::Refresh() {
    // A count of 1 hides the button, 2 shows it.
    if (Platform::GameObject* button = qualityButton.Get()) button->SetActive(playerModel->QualityCount() > 1);
}

} // namespace Vesk::Views::Player
