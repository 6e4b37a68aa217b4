#include "platform/video/ChromaInterleaver.h"

#include <algorithm>

namespace Platform {
namespace {

// The planes and the pairs never overlap: so told, the compiler turns the loop into vector shuffles.
void InterleaveRow(const std::uint8_t* __restrict u, const std::uint8_t* __restrict v, std::uint8_t* __restrict pairs,
                   int width) {
    for (int x = 0; x < width; ++x) {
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
        InterleaveRow(u.bytes.data() + uAt, v.bytes.data() + vAt, _pairs.data() + rowBytes * row, width);
    }
    return {{_pairs.data(), _pairs.size()}, width, height, static_cast<int>(rowBytes)};
}

} // namespace Platform
