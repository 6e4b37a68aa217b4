#pragma once

#include "platform/base/Math.h"

namespace Platform {

// Red, green, blue and alpha (x, y, z, w), each from 0 to 1, in the rendering colour space.
using Colour = Vec4;

} // namespace Platform
