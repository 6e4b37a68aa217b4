#pragma once

#include <cstdint>

namespace Platform {

// How the two eyes' pictures share one decoded frame. The numbers are fixed: players above use the same ones.
enum class VideoStereoPacking : std::int32_t {
    Monoscopic = 0,
    TopBottom = 1, // left eye above
    LeftRight = 2, // left eye on the left
    CustomUv = 3,  // the mesh's texture coordinates choose
};

// What the decoder takes for a medium that does not say it itself.
struct VideoMediaHints {
    VideoStereoPacking stereoPacking = VideoStereoPacking::Monoscopic;
};

} // namespace Platform
