#pragma once

#include "platform/ui/Alignment.h"

namespace Platform {

// Whom a layout controller sizes: its own object (fitters), or its children (groups). On one object, the
// controllers of its own size run before those of its children.
enum class LayoutTarget { Self, Children };

// A component that sets rects during layout. The pass calls SetLayout top-down for each axis, horizontal
// first, after the sizes along that axis were calculated. Main thread.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual LayoutTarget Controls() const = 0;
    virtual void SetLayout(Axis axis) = 0;
};

} // namespace Platform
