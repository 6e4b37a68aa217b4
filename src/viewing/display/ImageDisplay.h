#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "playback/PhotoPlayer.h"
#include "viewing/display/MediaSurface.h"

namespace Vesk::Views::Player {

// Hands the photo player's picture to the display surface each frame, after all per-frame work, while the
// photo player is active and enabled. While a video plays the theater keeps the photo player's object off,
// and the video's mesh binding feeds the surface instead. Main thread.
class ImageDisplay : public Wendle::Integration::ControlBehaviour {
public:
    // Both required, set in the scene.
    Platform::Ref<MultiMediaPlayer::PhotoPlayer> photoPlayer;
    Platform::Ref<MediaSurface> mediaSurface;

protected:
    void LateUpdate() override;
};

} // namespace Vesk::Views::Player
