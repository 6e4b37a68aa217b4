#pragma once

#include "platform/base/Future.h"
#include "platform/device/VideoProperties.h"

#include <filesystem>
#include <string_view>

namespace Platform {

// Reads a video file's frame size, rotation and duration from the file itself: the first video stream's size
// and its image-orientation tag. They come from the container and the stream's parser, with no decoder; only a
// file that leaves the size to the decoder (or that the parse-only read cannot follow) is read again with the
// media framework's discoverer, which decodes a frame. Failures throw VideoPropertiesError.
class VideoPropertiesReader {
public:
    // Longest wait for the file to give up its properties to the decoding read; the parse-only read before it
    // waits two seconds at most.
    static constexpr int TimeoutSeconds = 10;

    // Blocking, up to TimeoutSeconds and the parse-only read's limit; callable from any thread but the main one.
    static VideoProperties ReadNow(const std::filesystem::path& file);
    // Main thread: reads on a worker thread, and the answer arrives on the main thread. Dropping the awaiting
    // task skips a read that has not started yet. The answer of a read ahead of the same file is taken instead,
    // at once when it is there.
    static Future<VideoProperties> Read(std::filesystem::path file);
    // Any thread: starts reading the file on the worker, for the next Read of it; for the video the app is
    // opened with, so that its read runs beside the window's set-up. Only the last file read ahead is kept.
    static void ReadAhead(std::filesystem::path file);

    // Clockwise degrees from an image-orientation tag value such as "rotate-90" or "flip-rotate-270"; the
    // mirroring of the flip variants is not kept. 0 for anything else.
    static float RotationFromOrientationTag(std::string_view tag);
};

} // namespace Platform
