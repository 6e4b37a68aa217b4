#include "platform/video/ChromaInterleaver.h"

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

// Sixteen samples of each plane a step, paired by one shuffle into two vectors: the compiler leaves a plain
// loop of bytes as it is at a release build's optimisation level, where it took about 3 ms a 4K frame.
using Lane = std::uint8_t __attribute__((vector_size(16)));

void InterleaveRow(const std::uint8_t* u, const std::uint8_t* v, std::uint8_t* pairs, std::size_t width) {
    std::size_t x = 0;
    for (; x + 16 <= width; x += 16) {
        Lane us, vs;
        std::memcpy(&us, u + x, sizeof us);
        std::memcpy(&vs, v + x, sizeof vs);
        const Lane low = __builtin_shufflevector(us, vs, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
        const Lane high = __builtin_shufflevector(us, vs, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
        std::memcpy(pairs + 2 * x, &low, sizeof low);
        std::memcpy(pairs + 2 * x + 16, &high, sizeof high);
    }
    for (; x < width; ++x) {
        pairs[2 * x] = u[x];
        pairs[2 * x + 1] = v[x];
    }
}

} // namespace

VideoPlane ChromaInterleaver::Interleave(const VideoPlane& u, const VideoPlane& v) {
    const int width = std::max(0, std::min(u.width, v.width));
    const int height = std::max(0, std::min(u.height, v.height));
    const size_t rowBytes = static_cast<size_t>(width) * 2;
    _pairs.resize(rowBytes * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        const size_t uAt = static_cast<size_t>(row) * static_cast<size_t>(u.stride);
        const size_t vAt = static_cast<size_t>(row) * static_cast<size_t>(v.stride);
        // A plane shorter than its rows promise ends the copy rather than being read past.
        if (uAt + static_cast<size_t>(width) > u.bytes.size() || vAt + static_cast<size_t>(width) > v.bytes.size())
            break;
        InterleaveRow(u.bytes.data() + uAt, v.bytes.data() + vAt, _pairs.data() + rowBytes * row,
                      static_cast<size_t>(width));
    }
    return {{_pairs.data(), _pairs.size()}, width, height, static_cast<int>(rowBytes)};
}

} // namespace Platform
