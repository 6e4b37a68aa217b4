#pragma once

#include <string>

// The first signal of the run, emitted once the root context is configured; its command finishes start-up.
struct StartupEvent {
    std::string message;
};
