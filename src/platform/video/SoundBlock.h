#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform {

// Sound as it reaches the output: 16-bit samples, interleaved by channel.
struct SoundBlock {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int rate = 0;              // samples a second, per channel
    double streamSeconds = 0;  // the medium's time of the first sample
    double reachedSeconds = 0; // when it reached the output, on the steady clock
};

// Takes the place of the system's sound output: each block arrives when the clock says it is due, on one of
// the media framework's threads, so the receiver hands it on under a lock of its own and never calls the
// decoder. None arrives once the decoder has closed its medium. For tests that check what is heard, and when.
using SoundTap = std::function<void(SoundBlock)>;

} // namespace Platform
