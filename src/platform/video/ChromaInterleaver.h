#pragma once

#include "platform/video/VideoFrame.h"

#include <cstdint>
#include <vector>

namespace Platform {

// Lays a frame's separate U and V planes of 8-bit samples side by side, as one plane of U and V pairs, so
// that the surface reads both with one filtered fetch in place of two. Drawing a 4K sphere on a software
// rasteriser, the second fetch cost several times this copy. Keeps its buffer from one frame to the next.
// Not thread-safe; the mesh binding's, on the main thread.
class ChromaInterleaver {
public:
    // The pairs of `u` and `v`, which have one size, as a packed plane whose width counts pairs; it points into
    // this object and stays valid until the next call.
    VideoPlane Interleave(const VideoPlane& u, const VideoPlane& v);

private:
    std::vector<std::uint8_t> _pairs;
};

} // namespace Platform
