/*
 * Holds one staged medium in an optional slot: staging overwrites it and then signals, while
 * clearing empties it silently.
 */
#include "core/models/TheaterModel.h"

#include "platform/base/Log.h"

namespace Vesk::Models {

const Data::MediaInfo& TheaterModel::StagedMedia() const {
    static const Data::MediaInfo empty;
    return _stagedMedia ? *_stagedMedia : empty;
}

void TheaterModel::StageMedia(Data::MediaInfo info) {
    Platform::Log::Info("[TheaterModel] SetMedia (staged): {}", info.title.value_or(""));
    _stagedMedia = std::move(info);
    // Comes after the move, so handlers find the new medium in the slot.
    Emit<MediaStaged>();
}

void TheaterModel::ClearMedia() {
    Platform::Log::Info("[TheaterModel] ClearMedia (staged)");
    _stagedMedia.reset();
}

} // namespace Vesk::Models
