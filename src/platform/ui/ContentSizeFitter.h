#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ILayoutController.h"

namespace Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own object along each axis to what its components ask (the sizes a text or a group reports),
// keeping its anchors and pivot: a label that is as wide as its words, a list as tall as its rows. Main
// thread.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode Fit(Axis axis) const { return _fit[AxisIndex(axis)]; }
    void SetFit(Axis axis, FitMode mode);

    LayoutTarget Controls() const override { return LayoutTarget::Self; }
    void SetLayout(Axis axis) override;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed() const;

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Platform
