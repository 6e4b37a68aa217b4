#pragma once

#include "platform/ui/Alignment.h"

namespace Platform {

// What a component tells layout about the size its object wants along an axis, in units: the least it can
// take, what it would like, and its share of spare room (relative to its siblings'). A negative value means
// no opinion. The layout pass calls CalculateLayoutInput bottom-up for each axis, horizontal first, before it
// reads the sizes, so the vertical sizes may depend on widths already set (wrapped text). Where several
// components of one object have an opinion, the highest LayoutPriority wins, and among equals the largest
// value. Main thread.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(Axis /*axis*/) {}
    virtual float MinSize(Axis /*axis*/) const { return -1; }
    virtual float PreferredSize(Axis /*axis*/) const { return -1; }
    virtual float FlexibleSize(Axis /*axis*/) const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

} // namespace Platform
