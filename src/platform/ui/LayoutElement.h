#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace Platform {

// Sizes set by hand for an object inside a layout group, in units; negative (the default) leaves the size
// to the object's other components. It outranks them (priority 1). Main thread.
class LayoutElement : public Component, public ILayoutElement {
public:
    void SetMinSize(Axis axis, float size);
    void SetPreferredSize(Axis axis, float size);
    void SetFlexibleSize(Axis axis, float share);

    float MinSize(Axis axis) const override { return _min[AxisIndex(axis)]; }
    float PreferredSize(Axis axis) const override { return _preferred[AxisIndex(axis)]; }
    float FlexibleSize(Axis axis) const override { return _flexible[AxisIndex(axis)]; }
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Set(float (&values)[2], Axis axis, float value);
    void Changed() const;

    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
};

} // namespace Platform
