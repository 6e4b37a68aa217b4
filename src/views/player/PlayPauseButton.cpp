/*
 * Emits a toggle on a click and picks the icon from the player model each frame.
 */
#include "views/player/PlayPauseButton.h"

#include "core/events/PlayerEvents.h"

void PlayPauseButton::OnClick() { Emit<Vesk::Events::TogglePlayPause>(); }

void PlayPauseButton::LateUpdate() {
    Platform::Icon* shown = icon.Get();
    if (!shown) return;
    // Playability is tested first, so stop wins even if `IsPlaying` is true.
    shown->SetCodePoint(!playerModel->IsPlayable ? stopSprite : playerModel->IsPlaying ? pauseSprite : playSprite);
}
