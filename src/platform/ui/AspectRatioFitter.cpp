#include "platform/ui/AspectRatioFitter.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform {

void AspectRatioFitter::SetMode(AspectMode mode) {
    if (mode == _mode) return;
    _mode = mode;
    Changed();
}

void AspectRatioFitter::SetRatio(float widthOverHeight) {
    widthOverHeight = std::max(widthOverHeight, 0.001f);
    if (widthOverHeight == _ratio) return;
    _ratio = widthOverHeight;
    Changed();
}

void AspectRatioFitter::SetLayout(Axis axis) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    switch (_mode) {
    case AspectMode::None: return;
    // Widths are set in the horizontal pass, so the height follows in the vertical one.
    case AspectMode::WidthControlsHeight:
        if (axis == Axis::Vertical) rect->SetSize(Axis::Vertical, rect->Size().x / _ratio);
        return;
    case AspectMode::HeightControlsWidth:
        if (axis == Axis::Horizontal) rect->SetSize(Axis::Horizontal, rect->Size().y * _ratio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        // Fitted in both passes: in the horizontal one the parent's height may still be the one before this
        // layout (nothing at the first), which the vertical pass, the parent's height settled, puts right.
        (void)axis;
        const RectTransform* parent = rect->ParentRect();
        if (!parent) return;
        const Vec2 parentSize = parent->Size();
        Vec2 size{parentSize.x, parentSize.x / _ratio};
        const bool tooTall = size.y > parentSize.y;
        if (tooTall == (_mode == AspectMode::FitInParent)) size = {parentSize.y * _ratio, parentSize.y};
        rect->SetAnchors(Vec2(0), Vec2(1));
        rect->SetAnchoredPosition(Vec2(0));
        rect->SetSizeDelta(size - parentSize);
        return;
    }
    }
}

void AspectRatioFitter::Changed() const {
    if (Canvas* canvas = Canvas::Of(Object())) canvas->MarkLayoutDirty();
}

} // namespace Platform
