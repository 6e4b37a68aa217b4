/*
 * Subtracts the zoom step from the field of view, so 90 with a step of 10 becomes 80; SetFOV
 * applies the limits.
 */
#include "core/commands/ZoomDisplayCommand.h"

#include "platform/base/Log.h"

namespace Vesk::Commands {

void ZoomDisplayCommand::Execute(const Events::ZoomDisplayBy& e) {
    Platform::Log::Info("[{0}] Zooming by: {1}", "ZoomDisplayCommand", e.zoomDelta);
    cameraModel->SetFOV(cameraModel->FovCurrent - e.zoomDelta);
}

} // namespace Vesk::Commands
