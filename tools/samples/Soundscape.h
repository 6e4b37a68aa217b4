#pragma once

#include <cstdint>
#include <vector>

namespace Samples {

// The sound of the meadow: a calm chord that breathes slowly, a little wind, and a soft bell on every whole
// second, which makes it easy to hear whether the sound keeps in step with the clock board. Stereo, 16-bit.
class Soundscape {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    // `count` frames of interleaved samples from frame `first` on.
    static std::vector<std::int16_t> Samples(std::int64_t first, int count);
};

} // namespace Samples
