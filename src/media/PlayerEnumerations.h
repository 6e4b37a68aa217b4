#pragma once

#include "media/EnumName.h"

#include <cstdint>
#include <string_view>

namespace MultiMediaPlayer {

// What a player reports about its medium. The numbers are the decoder's own event numbers, passed through
// unchanged, so a number without a name can arrive and prints as that number.
enum class MultiPlayerEventType : std::int32_t {
    MetaDataReady = 0,
    ReadyToPlay = 1,
    Started = 2,
    FirstFrameReady = 3,
    FinishedPlaying = 4,
    Closing = 5,
    Error = 6,
    SubtitleChange = 7,
    Stalled = 8,
    Unstalled = 9,
    ResolutionChanged = 10,
    StartedSeeking = 11,
    FinishedSeeking = 12,
    StartedBuffering = 13,
    FinishedBuffering = 14,
    PropertiesChanged = 15,
    PlaylistItemChanged = 16,
    PlaylistFinished = 17,
    TextTracksChanged = 18,
    Paused = 19,
    Unpaused = 20,
    TimedMetadataChanged = 21,
};

// The error code of an event or an open; 0, 100 and 200 are also the decoder's own codes. EmptySource is
// reserved and no player reports it.
enum class Error : std::int32_t { None = 0, LoadFailed = 100, DecodeFailed = 200, EmptySource = 300 };

// The failure classes the user is told about.
enum class PlaybackErrorType : std::int32_t {
    Generic = 0,
    ResolutionTooHigh = 1,
    FormatNotSupported = 2,
    FileNotFound = 3
};

constexpr std::string_view EnumName(MultiPlayerEventType value) {
    constexpr std::string_view names[] = {
        "MetaDataReady",
        "ReadyToPlay",
        "Started",
        "FirstFrameReady",
        "FinishedPlaying",
        "Closing",
        "Error",
        "SubtitleChange",
        "Stalled",
        "Unstalled",
        "ResolutionChanged",
        "StartedSeeking",
        "FinishedSeeking",
        "StartedBuffering",
        "FinishedBuffering",
        "PropertiesChanged",
        "PlaylistItemChanged",
        "PlaylistFinished",
        "TextTracksChanged",
        "Paused",
        "Unpaused",
        "TimedMetadataChanged",
    };
    auto index = static_cast<std::int32_t>(value);
    return index >= 0 && index < static_cast<std::int32_t>(std::size(names)) ? names[index] : std::string_view();
}

constexpr std::string_view EnumName(Error value) {
    switch (value) {
    case Error::None: return "None";
    case Error::LoadFailed: return "LoadFailed";
    case Error::DecodeFailed: return "DecodeFailed";
    case Error::EmptySource: return "EmptySource";
    }
    return {};
}

constexpr std::string_view EnumName(PlaybackErrorType value) {
    switch (value) {
    case PlaybackErrorType::Generic: return "Generic";
    case PlaybackErrorType::ResolutionTooHigh: return "ResolutionTooHigh";
    case PlaybackErrorType::FormatNotSupported: return "FormatNotSupported";
    case PlaybackErrorType::FileNotFound: return "FileNotFound";
    }
    return {};
}

} // namespace MultiMediaPlayer
