#pragma once

#include "platform/base/Math.h"

#include <array>

namespace Platform {

// Whether the stream's codes span all values of their bits or leave head- and footroom (16 to 235 for 8-bit
// luma, 16 to 240 for chroma, scaled up for more bits).
enum class YuvRange { Limited, Full };

// How a stream's YUV codes turn into RGB: the luma weights of red and blue of its matrix (BT.601: 0.299 and
// 0.114, BT.709: 0.2126 and 0.0722, BT.2020: 0.2627 and 0.0593), its range and its bits a sample.
struct YuvColour {
    float redWeight = 0.2126f;
    float blueWeight = 0.0722f;
    YuvRange range = YuvRange::Limited;
    int bits = 8;

    // The rows of the conversion, as a shader uses them: red = dot(rows[0], vec4(y, u, v, 1)), and so on,
    // with y, u, v as sampled. An 8-bit sample reads as code / 255. A sample of more bits is given as its code
    // itself (0 to 1023 for 10 bits), as a shader rebuilds it from the two bytes of a 16-bit texel.
    enum class Sampling { Normalised, Codes };
    std::array<Vec4, 3> ToRgbRows(Sampling sampling) const;

    bool operator==(const YuvColour&) const = default;
};

} // namespace Platform
