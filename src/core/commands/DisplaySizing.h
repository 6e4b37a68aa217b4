#pragma once

#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"

namespace Vesk::Commands {

// Sizes the display surface from the player's frame size, as one eye sees it.
class DisplaySizing {
public:
    // The frame size from PlayerModel, halved (rounded down) across the packing DisplayModel holds now: the
    // width for side by side, the height for one above the other.
    static void ResizeFromFrame(Models::DisplayModel& display, const Models::PlayerModel& player);
};

} // namespace Vesk::Commands
