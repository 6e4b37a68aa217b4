/*
 * Passes the chosen type to the display model, which decides whether it counts as a change.
 */
#include "core/commands/SetDisplayTypeCmd.h"

#include "platform/base/Log.h"

namespace Vesk::Commands {

void SetDisplayTypeCmd::Execute(const Events::SelectDisplayType& e) {
    Platform::Log::Info("[{0}]> {1}", "SetDisplayTypeCmd", e.displayType);
    displayModel->SetDisplayType(e.displayType);
}

} // namespace Vesk::Commands
