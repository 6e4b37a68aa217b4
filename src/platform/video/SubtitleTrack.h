#pragma once

#include "platform/video/VideoSource.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform {

// The timed texts of a subtitle file or URL (SubRip, WebVTT, MicroDVD, SAMI and the other text formats of the
// media framework's subtitle parser), read whole on a worker thread and then looked up by time; styling is
// dropped. Bounded: reading stops at MaxCues or
// MaxBytes of text, or after TimeoutSeconds. Main thread.
class SubtitleTrack {
public:
    static constexpr int MaxCues = 20000;
    static constexpr size_t MaxBytes = 4u << 20;
    static constexpr double TimeoutSeconds = 10;

    // `loaded` runs on the main thread once reading ended, with the number of texts read (0 when it failed),
    // unless the track was destroyed first.
    SubtitleTrack(VideoSource source, std::function<void(int cues)> loaded);
    ~SubtitleTrack();
    SubtitleTrack(const SubtitleTrack&) = delete;
    SubtitleTrack& operator=(const SubtitleTrack&) = delete;

    // The text shown at that time in the medium; empty when none is, or while reading.
    std::string TextAt(double seconds) const;

private:
    struct Cues;
    std::shared_ptr<Cues> _cues; // shared with the reading worker until it has handed them over
};

} // namespace Platform
