/*
 * Works out one eye's share of the player's frame and hands it to the display model.
 */
#include "core/commands/DisplaySizing.h"

namespace Vesk::Commands {

void DisplaySizing::ResizeFromFrame(Models::DisplayModel& display, const Models::PlayerModel& player) {
    std::int32_t width = player.FrameWidth;
    std::int32_t height = player.FrameHeight;
    // A 3840x1080 LeftRight frame gives 1920x1080; an odd width of 1921 gives 960.
    switch (display.StereoPacking()) {
    case Data::StereoPacking::LeftRight: width /= 2; break;
    case Data::StereoPacking::TopBottom: height /= 2; break;
    case Data::StereoPacking::Mono: break;
    }
    display.UpdateSize(static_cast<float>(width), static_cast<float>(height));
}

} // namespace Vesk::Commands
