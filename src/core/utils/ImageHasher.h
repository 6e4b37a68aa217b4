#pragma once

#include "platform/render/Colour.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ImageHashing {

// A 64-bit perceptual average hash of a region of a texture, and how alike two hashes are. Bit 63 belongs to
// the first of the 8 × 8 samples, bit 0 to the last.
//
// Regions are in pixels from the texture's first row as uploaded (the top of a picture) and its left edge.
// Samples are bilinear, as the GPU filters, at texel centres, honouring the texture's wrap mode, and start at
// the region's corner, one target cell apart, so the last row and column lie one cell short of its far edge.
// Each call reads the texture back from the GPU once. Main thread, with the GL context current.
class ImageHasher {
public:
    static std::uint64_t AverageHash(const Platform::Texture& image, int x, int y, int width, int height);
    // The share of equal bits, in percent.
    static double Similarity(std::uint64_t hash1, std::uint64_t hash2);
    // targetWidth × targetHeight colours of the region, row by row.
    static std::vector<Platform::Colour> ScaleTextureToColorsArray(const Platform::Texture& source, int x, int y,
                                                                   int width, int height, int targetWidth,
                                                                   int targetHeight);

private:
    static std::vector<std::uint8_t> ScaleTextureToGrayscaleArray(const Platform::Texture& source, int x, int y,
                                                                  int width, int height, int targetWidth,
                                                                  int targetHeight);
    static int BitCount(std::uint64_t value);

    // The number of set bits of each byte value.
    static const std::array<std::uint8_t, 256> bitCounts;
};

} // namespace ImageHashing
