#include "samples/Soundscape.h"

#include <algorithm>
#include <cmath>

namespace Samples {
namespace {

constexpr double Tau = 6.283185307179586;

// A noise value for a sample index, smooth enough over a few hundred samples to sound like wind.
double Wind(double time, double seed) {
    double sum = 0;
    for (int layer = 1; layer <= 6; ++layer)
        sum += std::sin(time * (173.0 * layer + seed) + seed * layer) * std::sin(time * (0.37 * layer + seed * 0.1)) /
               layer;
    return sum;
}

} // namespace

std::vector<std::int16_t> Soundscape::Samples(std::int64_t first, int count) {
    std::vector<std::int16_t> samples(static_cast<size_t>(count) * Channels);
    // A major chord: A2, E3, A3, C#4, each breathing at its own slow pace.
    constexpr double chord[] = {110.0, 164.81, 220.0, 277.18};
    for (int index = 0; index < count; ++index) {
        const double time = static_cast<double>(first + index) / SampleRate;
        double pad = 0;
        for (int note = 0; note < 4; ++note) {
            const double swell = 0.6 + 0.4 * std::sin(Tau * time * (0.11 + 0.03 * note) + note);
            pad += swell * std::sin(Tau * chord[note] * time) / (1.0 + note * 0.4);
        }
        const double sinceTick = time - std::floor(time);
        const double bell = std::exp(-sinceTick * 9.0) *
                            (std::sin(Tau * 1318.5 * sinceTick) + 0.4 * std::sin(Tau * 2637.0 * sinceTick));
        const double left = 0.09 * pad + 0.05 * Wind(time, 1.3) + 0.12 * bell;
        const double right = 0.09 * pad + 0.05 * Wind(time, 2.1) + 0.12 * bell;
        samples[static_cast<size_t>(index) * 2] = static_cast<std::int16_t>(std::clamp(left, -1.0, 1.0) * 32767);
        samples[static_cast<size_t>(index) * 2 + 1] = static_cast<std::int16_t>(std::clamp(right, -1.0, 1.0) * 32767);
    }
    return samples;
}

} // namespace Samples
