#pragma once

#include "platform/video/VideoSession.h"

#include <memory>
#include <string_view>

namespace Platform {

// Opens the video the app is started with before the scene that plays it exists: paused, on the decoder's
// threads, so that it is ready, or nearly, by the time the scene asks for it, rather than only starting then.
// The first picture decoder that opens the same medium with the same settings takes the session over as it
// stands, with the reports it made so far; a picture decoder that opens anything else first closes it, as does
// the end of this object's life. One at a time; main thread, with the GL context made (the session is sized to
// its textures).
class VideoOpenAhead {
public:
    // Opens nothing for an address the decoder would refuse.
    explicit VideoOpenAhead(std::string_view address);
    ~VideoOpenAhead();
    VideoOpenAhead(const VideoOpenAhead&) = delete;
    VideoOpenAhead& operator=(const VideoOpenAhead&) = delete;

    // For a picture decoder's open: the session opened ahead for these settings, its reports so far and from
    // now on going to `reporter`, and its volume and muting set from them; nothing when there is none for them.
    // Either way, none is kept open ahead after this.
    static std::shared_ptr<VideoSession> Take(const SessionSettings& settings, const VideoSession::Reporter& reporter);
};

} // namespace Platform
