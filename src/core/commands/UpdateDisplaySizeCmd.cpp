#include "core/commands/UpdateDisplaySizeCmd.h"

#include "core/commands/DisplaySizing.h"
#include "platform/base/Log.h"

namespace Vesk::Commands {

void UpdateDisplaySizeCmd::Execute(const Events::PlayerContentResolutionChanged& e) {
    Platform::Log::Info("[{0}]> {1}x{2}", "UpdateDisplaySizeCmd", e.Width, e.Height);
    // The theater mediator has put the same size, the source's own where it declares one, into the player
    // model just before the signal; the model is what counts.
    DisplaySizing::ResizeFromFrame(*displayModel, *playerModel);
}

} // namespace Vesk::Commands
