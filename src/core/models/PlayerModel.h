#pragma once

#include "analytics/AnalyticsRecords.h"
#include "framework/context/ModelBase.h"
#include "media/MediaInfo.h"
#include "media/PlayerEnumerations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Models {

// The medium in the player and the state of its playback. It chooses which of the medium's sources plays, the
// one nearest the user's preferred bit rate, which it keeps across runs as the float preference "bitrate";
// it reports the playback outcome to analytics and announces every change. The theater mediator copies the
// theater's state into the public fields every frame. One instance, main thread only.
class PlayerModel : public Wendle::Model::ModelBase {
public:
    struct MediaChanged {};
    struct MediaCleared {};
    struct QualityChanged {};
    struct PlaybackSuccess {};
    struct PlaybackFailed {};
    struct PlaybackEnded {};

    static constexpr std::string_view BitrateKey = "bitrate";
    // Bits per second preferred while the user has chosen no quality: in effect the best source.
    static constexpr float DefaultPreferredBitrate = 1e9f;

    // False for a photo, which cannot be played or paused.
    bool IsPlayable = false;
    bool IsLoading = false;
    bool IsPlaying = false;
    // The position as a fraction 0 to 1.
    float PlaybackProgress = 0;
    float DurationMs = 0;
    float CurrentTimeMs = 0;
    // The frame size in pixels, as the player last reported it; kept when the medium is cleared.
    std::int32_t FrameWidth = 0;
    std::int32_t FrameHeight = 0;

    bool HasMedia() const { return _currentMedia.has_value(); }
    // The current medium, or an all-empty record when none is set.
    const Data::MediaInfo& CurrentMedia() const;
    std::int32_t CurrentQualityLevel() const { return _currentQuality; }
    std::int32_t QualityCount() const;
    std::string CurrentMediaTitle() const;
    // The address of the current source; the empty text when there is none.
    std::string CurrentMediaUrl() const;
    // The separate audio track of the current source; absent when there is none.
    std::optional<std::string> CurrentAudioUrl() const;
    MultiMediaPlayer::PlaybackErrorType LastErrorType() const { return _lastErrorType; }
    // Width over height of the frame; 1 while the height is unknown.
    float AspectRatio() const;
    // "mm:ss/mm:ss", or with hours from one hour on.
    std::string FormattedTime() const;
    std::string PlaybackTime() const;
    std::string MediaDuration() const;
    std::string FormattedTimeAtProgress(float progress) const;

    // Makes the medium current, chooses its source and emits MediaChanged, whose handlers start loading it.
    void SetMedia(Data::MediaInfo info, bool isPlayable);
    // Switches to the source at `level` and makes its rate the preferred one. A level outside the sources
    // changes nothing.
    void SelectQuality(std::int32_t level);
    // Chooses the source nearest the preferred bit rate; emits nothing.
    void SwitchToNearestQuality();
    // Marks the current source as failed in the medium's shared sources.
    void MarkCurrentSourceError();
    void SetPlaybackSuccess();
    void SetPlaybackFailed(MultiMediaPlayer::PlaybackErrorType type);
    void SetPlaybackEnded();
    // Removes the medium. The per-frame fields, the frame size and the last error keep their values.
    void ClearMedia();
    // The current source is a file path or a content URI.
    bool IsLocalFile() const;

private:
    const Data::MediaSource* CurrentSource() const;
    Analytics::AnalyticsMediaInfo MediaRecord() const;
    Analytics::AnalyticsQualityChangeInfo QualityRecord() const;

    std::optional<Data::MediaInfo> _currentMedia;
    std::int32_t _currentQuality = 0;
    MultiMediaPlayer::PlaybackErrorType _lastErrorType = MultiMediaPlayer::PlaybackErrorType::Generic;
    float _preferredBitrate = DefaultPreferredBitrate;
};

} // namespace Vesk::Models
