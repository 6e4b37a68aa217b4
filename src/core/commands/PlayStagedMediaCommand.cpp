/*
 * With nothing staged, a play request just turns the loading flag off; otherwise this command
 * leaves the flag alone and passes the medium on.
 */
#include "core/commands/PlayStagedMediaCommand.h"

#include "platform/base/Log.h"

namespace Vesk::Commands {

void PlayStagedMediaCommand::Execute(const Events::PlayStagedMedia&) {
    if (!theaterModel->HasMedia()) {
        Platform::Log::Info("[PlayStagedMediaCommand] No staged media");
        theaterModel->SetPlaybackLoading(false);
        return;
    }
    Data::MediaInfo medium = theaterModel->StagedMedia();
    Platform::Log::Info("[PlayStagedMediaCommand] Loading {}", medium.title.value_or(""));
    // A photo can be neither played nor paused.
    const bool isPlayable = medium.type != Data::MediaType::Image;
    // The type has to be read before this move, which may leave `medium` emptied.
    playerModel->SetMedia(std::move(medium), isPlayable);
    theaterModel->ClearMedia();
}

} // namespace Vesk::Commands
