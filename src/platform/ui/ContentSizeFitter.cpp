/*
 * Sets its own rect, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports; a changed fit marks the canvas for a new layout.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void ContentSizeFitter::SetFit(Axis axis, FitMode mode) {
    if (mode == _fit[AxisIndex(axis)]) return;
    _fit[AxisIndex(axis)] = mode;
    Changed();
}

void ContentSizeFitter::SetLayout(Axis axis) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    switch (Fit(axis)) {
    // Leaves the size as it stands, so one axis can be fitted while the other is set elsewhere.
    case FitMode::Unconstrained: return;
    case FitMode::MinSize: rect->SetSize(axis, LayoutUtility::MinSize(Object(), axis)); return;
    case FitMode::PreferredSize: rect->SetSize(axis, LayoutUtility::PreferredSize(Object(), axis)); return;
    }
}

void ContentSizeFitter::Changed() const {
    if (Canvas* canvas = Canvas::Of(Object())) canvas->MarkLayoutDirty();
}

} // namespace Platform
