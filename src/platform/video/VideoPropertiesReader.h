#pragma once

#include "platform/base/Future.h"
#include "platform/device/VideoProperties.h"

#include <filesystem>
#include <string_view>

namespace Platform {

// Reads a video file's frame size, rotation and duration from the file itself, as the media framework's
// discoverer finds them: the first video stream's size and its image-orientation tag. Failures throw
// VideoPropertiesError.
class VideoPropertiesReader {
public:
    // Longest wait for the file to give up its properties.
    static constexpr int TimeoutSeconds = 10;

    // Blocking, up to TimeoutSeconds; callable from any thread but the main one.
    static VideoProperties ReadNow(const std::filesystem::path& file);
    // Main thread: reads on a worker thread, and the answer arrives on the main thread. Dropping the awaiting
    // task skips a read that has not started yet.
    static Future<VideoProperties> Read(std::filesystem::path file);

    // Clockwise degrees from an image-orientation tag value such as "rotate-90" or "flip-rotate-270"; the
    // mirroring of the flip variants is not kept. 0 for anything else.
    static float RotationFromOrientationTag(std::string_view tag);
};

} // namespace Platform
