#pragma once

#include "platform/linux/Window.h"

namespace Platform {

// The software renderer, which draws where there is no GPU, by default spreads every frame over one thread per
// core. A window's frame is drawn in time by far fewer, and each thread more costs CPU time of its own: a 4K
// sphere playing in a 1280x720 window took about 9% more of the CPU with 15 threads than with 4. So it is given
// one thread for each 160 000 pixels of the window it starts with (6 for 1280x720, where VR mode's two eyes and
// open panel kept 60 frames a second, and with 4 only 50 to 58), at least two and at most the cores, unless the
// user has chosen a number (LP_NUM_THREADS). A GPU's driver ignores the setting.
class SoftwareRenderer {
public:
    // Called before any thread starts: it sets the environment that the renderer reads as its first context is
    // made. logicalSize is the window's, in pixels.
    static void PrepareStart(Extent logicalSize);
};

} // namespace Platform
