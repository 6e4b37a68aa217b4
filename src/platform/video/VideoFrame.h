#pragma once

#include "platform/video/VideoStereoPacking.h"
#include "platform/video/YuvColour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

// How the chroma of a frame is stored.
enum class ChromaLayout {
    Planar,     // three planes: Y, U, V
    Interleaved // two planes: Y, then U and V side by side in each sample
};

// One plane of a frame: rows of samples, `stride` bytes apart, top row first.
struct VideoPlane {
    std::span<const std::uint8_t> bytes;
    int width = 0; // in samples (for an interleaved chroma plane, in U and V pairs)
    int height = 0;
    int stride = 0; // in bytes
};

// What a decoded frame looks like, the same for all frames of a stream until its format changes.
struct VideoFrameFormat {
    int width = 0; // as stored, in pixels
    int height = 0;
    ChromaLayout chroma = ChromaLayout::Planar;
    int sampleBytes = 1;     // 1, or 2 for samples of more than 8 bits, little-endian
    float pixelAspect = 1;   // width over height of one stored pixel
    int rotationDegrees = 0; // clockwise turn for showing: 0, 90, 180 or 270
    YuvColour colour;
    VideoStereoPacking stereoPacking = VideoStereoPacking::Monoscopic; // as the stream says

    // The size it is shown at, in pixels: the width stretched by the pixel aspect, then turned.
    int DisplayWidth() const;
    int DisplayHeight() const;

    bool operator==(const VideoFrameFormat&) const = default;
};

// A decoded frame, mapped for reading, until it is destroyed. Move-only: the decoder's buffer behind it
// returns to the decoder when it goes, so holders keep it no longer than an upload.
class VideoFrame {
public:
    // Type-erased owner of the decoder's buffer that the planes point into.
    using Keeper = std::unique_ptr<void, void (*)(void*)>;

    VideoFrame(Keeper keeper, VideoFrameFormat format, std::array<VideoPlane, 3> planes, int planeCount);
    VideoFrame(VideoFrame&&) noexcept = default;
    VideoFrame& operator=(VideoFrame&&) noexcept = default;
    VideoFrame(const VideoFrame&) = delete;
    VideoFrame& operator=(const VideoFrame&) = delete;

    const VideoFrameFormat& Format() const { return _format; }
    int PlaneCount() const { return _planeCount; }
    const VideoPlane& Plane(int index) const { return _planes[static_cast<size_t>(index)]; }

private:
    Keeper _keeper;
    VideoFrameFormat _format;
    std::array<VideoPlane, 3> _planes;
    int _planeCount;
};

} // namespace Platform
