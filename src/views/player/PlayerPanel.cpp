/*
 * Sets the video controls by the model's playability, on enable and on media changes while
 * enabled, and turns seeks into events.
 */
#include "views/player/PlayerPanel.h"

#include "core/events/PlayerEvents.h"

using Vesk::Models::PlayerModel;

void PlayerPanel::Seek(float value) { Emit(Vesk::Events::SeekTo{.time = value}); }

void PlayerPanel::OnEnable() {
    // Catches up with a medium that changed while the panel was disabled.
    Refresh();
    On<PlayerModel::MediaChanged>(&PlayerPanel::Refresh);
}

void PlayerPanel::OnDisable() { Off<PlayerModel::MediaChanged>(&PlayerPanel::Refresh); }

void PlayerPanel::Refresh() {
    for (const auto& control : videoControls)
        if (Platform::GameObject* object = control.Get()) object->SetActive(model->IsPlayable);
}
