#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// Children one after another along the group's direction (left to right, or top to bottom) with `spacing`
// units between them. Along either axis the group may set the children's sizes (on by default): along the
// direction each child gets its preferred size, shrunk towards its minimum when room is short, with spare
// room shared by flexibility; across it each fills the inner size within its minimum and, unless flexible, its
// preferred size. ChildForceExpand (off by default) makes every child flexible along that axis. Main thread.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ControlsChildSize(Axis axis) const { return _controlChildSize[AxisIndex(axis)]; }
    void SetControlChildSize(Axis axis, bool control);
    bool ForcesChildExpand(Axis axis) const { return _childForceExpand[AxisIndex(axis)]; }
    void SetChildForceExpand(Axis axis, bool expand);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, Axis axis) const;

    Axis _direction;
    float _spacing = 0;
    bool _controlChildSize[2] = {true, true};
    bool _childForceExpand[2] = {false, false};
};

} // namespace Platform
