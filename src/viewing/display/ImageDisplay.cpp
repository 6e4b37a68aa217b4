/*
 * Pulls the photo player's texture and pushes it into the MediaSurface, which marks its settings
 * for application on every such call.
 */
#include "viewing/display/ImageDisplay.h"

namespace Vesk::Views::Player {

void ImageDisplay::LateUpdate() {
    const MultiMediaPlayer::PhotoPlayer* photo = photoPlayer.Get();
    MediaSurface* surface = mediaSurface.Get();
    if (photo && surface && photo->IsActiveAndEnabled()) surface->SetCurrentTexture(photo->MediaTexture());
}

} // namespace Vesk::Views::Player
