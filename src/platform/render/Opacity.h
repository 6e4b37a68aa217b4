#pragma once

namespace Platform {

// Whether every pixel of a picture is known to have full alpha. Translucent is the safe answer when nobody
// knows; Opaque lets the UI leave out whatever lies beneath the picture.
enum class Opacity { Translucent, Opaque };

} // namespace Platform
