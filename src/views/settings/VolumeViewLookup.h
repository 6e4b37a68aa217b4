#pragma once

#include "framework/context/ComponentConfigurator.h"

namespace Vesk::Views::Player {

// Registers the lookup that fills a VolumeMediator's view with the VolumeView beside it. Kept apart from the
// view's header, so that start-up registers it without the UI toolkit's types.
void AddVolumeViewLookup(Wendle::Integration::ComponentConfigurator& views);

} // namespace Vesk::Views::Player
