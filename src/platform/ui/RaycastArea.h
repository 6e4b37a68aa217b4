#pragma once

#include "platform/ui/Graphic.h"

namespace Platform {

// A graphic that draws nothing and is hit over its whole rectangle, so that an area with no picture of its own
// (a list's viewport between and past its cards) still takes the pointer: a wheel turned over a gap scrolls the
// list under it. Main thread.
class RaycastArea : public Graphic {
public:
    void Populate(GraphicMeshBuilder& builder) override;
};

} // namespace Platform
