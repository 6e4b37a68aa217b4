#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ILayoutController.h"

namespace Platform {

enum class AspectMode {
    None,
    WidthControlsHeight, // height = width / ratio
    HeightControlsWidth, // width = height * ratio
    FitInParent,         // the largest rect of the ratio inside the parent, centred
    EnvelopeParent,      // the smallest rect of the ratio that covers the parent, centred
};

// Keeps its own object at a ratio of width to height (16:9 is 1.778), as a picture keeps its shape. Main
// thread.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);
    float Ratio() const { return _ratio; }
    void SetRatio(float widthOverHeight);

    LayoutTarget Controls() const override { return LayoutTarget::Self; }
    void SetLayout(Axis axis) override;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed() const;

    AspectMode _mode = AspectMode::None;
    float _ratio = 1;
};

} // namespace Platform
