#pragma once

#include "platform/input/InputEvent.h"

#include <variant>

namespace Platform {

// What happens to the app's window and process, beside input.
enum class WindowEvent {
    Minimised,      // minimised, or sent to the background
    Restored,       // back on screen from being minimised
    Resized,        // the drawable's size changed
    Exposed,        // the window system lost what was shown and needs it drawn again
    CloseRequested, // the user closed the window
    Quit,           // the process is asked to end (the last window closed, SIGINT, SIGTERM)
    WakeUp,         // work was posted to the main thread while the loop slept
};

// One event as the host dispatches it; the event pump and tests hand them in by the same path.
using HostEvent = std::variant<InputEvent, WindowEvent>;

} // namespace Platform
