#include "views/player/PlayerUiModeElement.h"

namespace Vesk::Views {

void PlayerUiModeElement::OnEnable() {
    Refresh();
    On<Models::PlayerModel::MediaChanged>(&PlayerUiModeElement::Refresh);
}

void PlayerUiModeElement::OnDisable() { Off<Models::PlayerModel::MediaChanged>(&PlayerUiModeElement::Refresh); }

void PlayerUiModeElement::Refresh() {
    // With no medium the model's record is all empty, of type Undefined.
    if (Platform::GameObject* element = targetUiElement.Get())
        element->SetActive(playerModel->CurrentMedia().type == activeForMedia);
}

} // namespace Vesk::Views
