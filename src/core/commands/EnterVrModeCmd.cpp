/*
 * Handles the event for entering VR by setting one flag on the view model.
 */
#include "core/commands/EnterVrModeCmd.h"

#include "platform/base/Log.h"

namespace Vesk::Commands {

void EnterVrModeCmd::Execute(const Events::EnterVrMode&) {
    Platform::Log::Info("[EnterVrModeCmd]>");
    userViewModel->IsVrMode = true;
}

} // namespace Vesk::Commands
