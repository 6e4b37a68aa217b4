#pragma once

#include "platform/input/KeyCode.h"

#include <cstdint>

namespace Platform {

// The key of a window-system key symbol (an SDL_Keycode); Unknown for a key the app has no use for.
KeyCode ToKeyCode(std::int32_t symbol);
// The key symbol of a key, for tests that make up window-system events; 0 for Unknown.
std::int32_t ToKeySymbol(KeyCode key);

} // namespace Platform
