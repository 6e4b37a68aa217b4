#pragma once

#include "platform/base/Task.h"

#include <memory>

namespace Platform {

// A handle to a running routine. Stopping it, also from inside the routine itself, ends it: it is never
// resumed again, and its coroutine, with the request it waits for, is destroyed at a safe point in the frame.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<TaskControl> control) : _control(std::move(control)) {}

    void Stop() const;
    // True while the routine has neither ended nor been stopped.
    bool Running() const;

private:
    std::weak_ptr<TaskControl> _control;
};

} // namespace Platform
