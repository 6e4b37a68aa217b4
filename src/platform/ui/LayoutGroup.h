#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"

#include <vector>

namespace Platform {

class RectTransform;

// What rows, columns and grids share: padding inside the object's rect and the alignment of the children
// where they do not fill it (upper left by default), all in units. As an element it reports the sizes its
// children need, so that groups nest and a ContentSizeFitter can wrap one. Its children are its active ones
// with a RectTransform that do not ignore layout, in sibling order. Main thread.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding);
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);

    float MinSize(Axis axis) const override { return _totalMin[AxisIndex(axis)]; }
    float PreferredSize(Axis axis) const override { return _totalPreferred[AxisIndex(axis)]; }
    float FlexibleSize(Axis axis) const override { return _totalFlexible[AxisIndex(axis)]; }
    LayoutTarget Controls() const override { return LayoutTarget::Children; }

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    void SetTotals(Axis axis, float min, float preferred, float flexible);
    // The distance from the start edge (left or top) to content of the given size, as aligned.
    float StartOffset(Axis axis, float contentSize) const;
    // Places a child `position` from the start edge (left or top) with the given size along the axis.
    static void PlaceChild(RectTransform& child, Axis axis, float position, float size);
    float OwnSize(Axis axis) const;
    void Changed() const;

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

} // namespace Platform
