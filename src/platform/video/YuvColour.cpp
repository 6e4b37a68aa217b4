#include "platform/video/YuvColour.h"

namespace Platform {

std::array<Vec4, 3> YuvColour::ToRgbRows(Sampling sampling) const {
    const double maximum = (1 << bits) - 1;
    const double scale = static_cast<double>(1 << (bits - 8)); // 8-bit levels in codes of this depth
    // Luma and chroma as fractions: y in 0..1 and u, v in -0.5..0.5, from codes.
    double lumaOffset = 0, lumaSpan = maximum, chromaSpan = maximum;
    const double chromaOffset = 128 * scale;
    if (range == YuvRange::Limited) {
        lumaOffset = 16 * scale;
        lumaSpan = 219 * scale;
        chromaSpan = 224 * scale;
    }
    const double kr = redWeight, kb = blueWeight, kg = 1 - kr - kb;
    // rgb = conversion * (y, u, v) in fractions; then y = (code - offset) / span, and so on.
    const double conversion[3][3] = {
        {1, 0, 2 * (1 - kr)},
        {1, -2 * kb * (1 - kb) / kg, -2 * kr * (1 - kr) / kg},
        {1, 2 * (1 - kb), 0},
    };
    // A sampled value is a code divided by this.
    const double sampleToCode = sampling == Sampling::Normalised ? maximum : 1;
    std::array<Vec4, 3> rows{};
    for (int row = 0; row < 3; ++row) {
        const double luma = conversion[row][0] / lumaSpan, u = conversion[row][1] / chromaSpan,
                     v = conversion[row][2] / chromaSpan;
        const double constant = -luma * lumaOffset - (u + v) * chromaOffset;
        rows[row] = Vec4(static_cast<float>(luma * sampleToCode), static_cast<float>(u * sampleToCode),
                         static_cast<float>(v * sampleToCode), static_cast<float>(constant));
    }
    return rows;
}

} // namespace Platform
