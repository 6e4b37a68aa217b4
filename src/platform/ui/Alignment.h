#pragma once

#include "platform/base/Math.h"

namespace Platform {

// Where content sits in the space it has: a row (upper, middle, lower) and a column (left, centre, right).
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The two axes of a rect: 0 is x (to the right), 1 is y (up).
enum class Axis { Horizontal = 0, Vertical = 1 };

inline int AxisIndex(Axis axis) { return static_cast<int>(axis); }

// The share of spare space that goes before the content along an axis: 0 at the left or top, 0.5 in the middle,
// 1 at the right or bottom (layout counts y down from the top edge).
inline float AlignmentFraction(Alignment alignment, Axis axis) {
    const int index = static_cast<int>(alignment);
    return (axis == Axis::Horizontal ? index % 3 : index / 3) * 0.5f;
}

// Space inside a rect's edges, in units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Along(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    // The padding at the start of an axis: the left edge, or the top one.
    float Start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    bool operator==(const Padding&) const = default;
};

} // namespace Platform
