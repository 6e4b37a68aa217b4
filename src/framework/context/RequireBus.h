#pragma once

#include "framework/signals/EventBus.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Wendle {

// The injected bus of a model or a scene object. It is there from the end of the object's injection until its
// release; an object that emits or subscribes outside that time is wrong, so this throws std::logic_error.
inline Signals::EventBus& RequireBus(const std::shared_ptr<Signals::EventBus>& bus, const std::string& owner) {
    if (!bus) throw std::logic_error("[" + owner + "] has no event bus: not injected yet, or released");
    return *bus;
}

} // namespace Wendle
