/*
 * Clears the flag EnterVrModeCmd sets, which works only if both hold the same UserViewModel.
 */
#include "core/commands/HandleVrModeClosedCmd.h"

#include "platform/base/Log.h"

namespace Vesk::Commands {

void HandleVrModeClosedCmd::Execute(const Events::VrModeClosed&) {
    Platform::Log::Info("[HandleVrModeClosedCmd]>");
    userViewModel->IsVrMode = false;
}

} // namespace Vesk::Commands
