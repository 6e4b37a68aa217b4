#pragma once

#include "framework/context/Context.h"

namespace Wendle {

// The process-wide context, created on the first call and kept until the process ends. The first call happens on
// the main thread during start-up, before any other code asks.
Context& GetRootContext();

} // namespace Wendle
