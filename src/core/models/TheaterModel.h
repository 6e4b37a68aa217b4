#pragma once

#include "framework/context/ModelBase.h"
#include "media/MediaInfo.h"

#include <optional>

namespace Vesk::Models {

// The medium that has been opened but not yet handed to the player, and the two loading flags whose union the
// loading indicator shows. A staged medium is answered at once, inside the dispatch of MediaStaged, by the
// relay that moves it into the player, so the slot is empty again when StageMedia returns. Main thread only.
class TheaterModel : public Wendle::Model::ModelBase {
public:
    struct MediaStaged {};

    bool HasMedia() const { return _stagedMedia.has_value(); }
    // The staged medium, or an all-empty record when none is staged.
    const Data::MediaInfo& StagedMedia() const;
    // A medium is being opened: its media-info download, or the preparation of an address.
    bool IsMediaInfoLoading() const { return _isMediaInfoLoading; }
    // A medium is being picked or loaded into the player.
    bool IsPlaybackLoading() const { return _isPlaybackLoading; }
    bool IsBusy() const { return _isMediaInfoLoading || _isPlaybackLoading; }

    // Replaces any staged medium and emits MediaStaged.
    void StageMedia(Data::MediaInfo info);
    // Empties the slot; emits nothing and leaves the flags.
    void ClearMedia();
    void SetMediaInfoLoading(bool loading) { _isMediaInfoLoading = loading; }
    void SetPlaybackLoading(bool loading) { _isPlaybackLoading = loading; }

private:
    std::optional<Data::MediaInfo> _stagedMedia;
    bool _isMediaInfoLoading = false;
    bool _isPlaybackLoading = false;
};

} // namespace Vesk::Models
