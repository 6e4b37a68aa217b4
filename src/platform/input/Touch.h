#pragma once

#include "platform/base/Math.h"

namespace Platform {

// Began, Moved and Stationary while the finger is down; Ended or Canceled in the one frame after it left.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as seen in the current frame. Positions are in pixels of the drawable, from its
// bottom-left corner, y up.
struct Touch {
    int id = 0;       // small and stable while the finger is down; reused after it ends
    Vec2 position{0}; // where it is this frame
    Vec2 delta{0};    // how far it moved since the previous frame
    Vec2 startPosition{0};
    double beganSeconds = 0; // unscaled frame time of its first frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1; // 2 for the second quick tap at about the same place, and so on
};

} // namespace Platform
