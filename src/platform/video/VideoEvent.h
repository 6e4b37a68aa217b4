#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// What a decoder reports about its medium. The numbers are fixed: players above pass them on unchanged.
// The decoder sends those marked with a star; the others are kept so that the numbering stays whole.
enum class VideoEventType : std::int32_t {
    MetaDataReady = 0,   // * duration, size and tracks are known
    ReadyToPlay = 1,     // * the medium can play
    Started = 2,         // * it played for the first time since the open
    FirstFrameReady = 3, // * the first picture is there to be drawn
    FinishedPlaying = 4, // * the end was reached
    Closing = 5,
    Error = 6, // * with LoadFailed or DecodeFailed
    SubtitleChange = 7,
    Stalled = 8,            // * playing waits for data from the network
    Unstalled = 9,          // * and goes on
    ResolutionChanged = 10, // * the picture size is new; always before FirstFrameReady
    StartedSeeking = 11,    // * once for a run of seeks
    FinishedSeeking = 12,   // * once the last of them landed
    StartedBuffering = 13,
    FinishedBuffering = 14,
    PropertiesChanged = 15,
    PlaylistItemChanged = 16,
    PlaylistFinished = 17,
    TextTracksChanged = 18, // * subtitles were loaded or removed
    Paused = 19,            // * on a pause asked for while playing
    Unpaused = 20,          // * on a play asked for while paused
    TimedMetadataChanged = 21,
};

// The error code of an event. The numbers are fixed, like those of the events.
enum class VideoError : std::int32_t {
    None = 0,
    LoadFailed = 100,   // the medium could not be opened or read
    DecodeFailed = 200, // it opened, but its picture cannot be decoded or shown
};

// A short English text for log lines.
constexpr std::string_view VideoErrorText(VideoError error) {
    switch (error) {
    case VideoError::None: return "no error";
    case VideoError::LoadFailed: return "the medium could not be opened or read";
    case VideoError::DecodeFailed: return "the medium cannot be decoded or shown";
    }
    return "unknown error";
}

} // namespace Platform
