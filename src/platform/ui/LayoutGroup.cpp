/*
 * Holds the padding, alignment and per-axis totals that concrete groups build on. A group measures
 * its LayoutChildren, stores the result through SetTotals and later positions the children with
 * StartOffset and PlaceChild. A setter given a new value marks the canvas's layout dirty and moves
 * nothing itself.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void LayoutGroup::SetPadding(Padding padding) {
    if (padding == _padding) return;
    _padding = padding;
    Changed();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    if (alignment == _childAlignment) return;
    _childAlignment = alignment;
    Changed();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : Object().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* rect = child->GetComponent<RectTransform>(); rect && rect->IsActiveAndEnabled())
            children.push_back(rect);
    }
    return children;
}

void LayoutGroup::SetTotals(Axis axis, float min, float preferred, float flexible) {
    const int i = AxisIndex(axis);
    _totalMin[i] = min;
    // Keeps preferred minus minimum from going negative.
    _totalPreferred[i] = std::max(preferred, min);
    _totalFlexible[i] = flexible;
}

float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
    // In a 100 unit rect with 10 padding at both ends, content of 40 leaves 40 spare; a fraction
    // of 0.5 starts it at 10 + 20 = 30. Oversized content makes the spare negative.
    const float spare = OwnSize(axis) - _padding.Along(axis) - contentSize;
    return _padding.Start(axis) + spare * AlignmentFraction(_childAlignment, axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectEdge::Left : RectEdge::Top, position, size);
}

float LayoutGroup::OwnSize(Axis axis) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->Size()[AxisIndex(axis)] : 0;
}

void LayoutGroup::Changed() const {
    if (Canvas* canvas = Canvas::Of(Object())) canvas->MarkLayoutDirty();
}

} // namespace Platform
