#pragma once

#include "media/PlayerEnumerations.h"

#include <cstdint>

// The player's controls and what the theater reports about playback.

namespace Vesk::Events {

struct TogglePlayPause {};

struct SeekTo {
    // The target as a fraction 0 to 1 of the duration.
    float time = 0;
};

struct SelectMediaQuality {
    // Index into the current medium's sources.
    std::int32_t quality = 0;
};

struct OpenPlayerSettings {};

struct ClosePlayerSettings {};

struct ToggleQualityMenu {};

// The size of the medium's frames, in pixels, once the player knows it.
struct PlayerContentResolutionChanged {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct PlaybackStarted {};

// The medium played to its end.
struct PlaybackFinished {};

struct PlaybackError {
    MultiMediaPlayer::PlaybackErrorType ErrorType = MultiMediaPlayer::PlaybackErrorType::Generic;
};

} // namespace Vesk::Events
