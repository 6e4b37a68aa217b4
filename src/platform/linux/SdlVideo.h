#pragma once

#include "platform/linux/Window.h"

namespace Platform {

// Holds the window system's video and event subsystems open. Besides the display, they turn SIGINT and
// SIGTERM into a quit event, so that the frame loop ends the way a closed window ends it. Main thread only.
class SdlVideo {
public:
    // Throws WindowError(NoDisplay) when no display server can be reached for a Screen target.
    explicit SdlVideo(DisplayTarget target);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

} // namespace Platform
