#pragma once

// Moves between the screens of the phone interface.

namespace Vesk::Events {

struct NavigateHome {};

struct OpenAppSettings {};

} // namespace Vesk::Events
