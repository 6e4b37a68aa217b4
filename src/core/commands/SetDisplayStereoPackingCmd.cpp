#include "core/commands/SetDisplayStereoPackingCmd.h"

#include "core/commands/DisplaySizing.h"
#include "platform/base/Log.h"

namespace Vesk::Commands {

void SetDisplayStereoPackingCmd::Execute(const Events::SelectStereoPacking& e) {
    Platform::Log::Info("[{0}]> {1}", "SetDisplayStereoPackingCmd", e.packing);
    displayModel->SetStereoPacking(e.packing);
    // Resized even when the packing did not change: the user expects the choice to show.
    DisplaySizing::ResizeFromFrame(*displayModel, *playerModel);
}

} // namespace Vesk::Commands
