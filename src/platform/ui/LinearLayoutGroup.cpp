/*
 * Measures a row or column and then divides the group's real size among its children.
 * CalculateLayoutInput must run before SetLayout for the same axis, because the placement along
 * the direction reads the stored totals back through MinSize, PreferredSize and FlexibleSize. Both
 * steps take each child's figures from SizesOf, which keeps the totals and the placement in
 * agreement.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform {

void LinearLayoutGroup::SetSpacing(float spacing) {
    if (spacing == _spacing) return;
    _spacing = spacing;
    Changed();
}

void LinearLayoutGroup::SetControlChildSize(Axis axis, bool control) {
    if (control == _controlChildSize[AxisIndex(axis)]) return;
    _controlChildSize[AxisIndex(axis)] = control;
    Changed();
}

void LinearLayoutGroup::SetChildForceExpand(Axis axis, bool expand) {
    if (expand == _childForceExpand[AxisIndex(axis)]) return;
    _childForceExpand[AxisIndex(axis)] = expand;
    Changed();
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const RectTransform& child, Axis axis) const {
    ChildSizes sizes{};
    if (ControlsChildSize(axis)) {
        sizes.min = LayoutUtility::MinSize(child.Object(), axis);
        sizes.preferred = LayoutUtility::PreferredSize(child.Object(), axis);
        sizes.flexible = LayoutUtility::FlexibleSize(child.Object(), axis);
    } else {
        // A child that keeps its own size cannot shrink: minimum and preferred are both its
        // current size, and flexible stays 0 from the initializer.
        sizes.min = sizes.preferred = child.Size()[AxisIndex(axis)];
    }
    if (ForcesChildExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Across the direction the largest child decides; along it the sizes add up. With 10 padding in
// total, spacing 5 and three children of minimum 20, the minimum is 10 + 3 * 25 - 5 = 80.
void LinearLayoutGroup::CalculateLayoutInput(Axis axis) {
    const float padding = GetPadding().Along(axis);
    const bool across = axis != _direction;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const auto children = LayoutChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(totalMin, sizes.min + padding);
            totalPreferred = std::max(totalPreferred, sizes.preferred + padding);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop adds a gap after every child, so the one after the last is taken off again;
        // without children there is none to remove.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void LinearLayoutGroup::SetLayout(Axis axis) {
    const float size = OwnSize(axis);
    const auto children = LayoutChildren();
    const int i = AxisIndex(axis);
    if (axis != _direction) {
        const float inner = size - GetPadding().Along(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // The upper bound is never below the minimum, as clamp requires. With inner 80 and a
            // child of minimum 20 and preferred 50, the space is 50, or 80 if the child is
            // flexible.
            const float space =
                std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min) : sizes.preferred);
            const float start = StartOffset(axis, space);
            if (ControlsChildSize(axis)) {
                PlaceChild(*child, axis, start, space);
            } else {
                const float own = child->Size()[i];
                PlaceChild(*child, axis, start + (space - own) * AlignmentFraction(ChildAlignment(), axis), own);
            }
        }
        return;
    }
    float position = GetPadding().Start(axis);
    float flexibleMultiplier = 0;
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // Nothing can absorb the surplus, so the children are aligned as one block. StartOffset
        // accounts for the padding itself, hence its removal from the content size.
        if (FlexibleSize(axis) == 0)
            position = StartOffset(axis, PreferredSize(axis) - GetPadding().Along(axis));
        else
            flexibleMultiplier = surplus / FlexibleSize(axis);
    }
    float shrink = 0;
    // Runs from 0 at the minimum total to 1 at the preferred one, and the check avoids dividing by
    // zero. With totals 100 and 200 and a size of 150 it is 0.5, so a child of 20 to 60 gets 40.
    // Below the minimum total the children keep their minimums and overflow.
    if (MinSize(axis) != PreferredSize(axis))
        shrink = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * shrink + sizes.flexible * flexibleMultiplier;
        if (ControlsChildSize(axis)) {
            PlaceChild(*child, axis, position, childSize);
        } else {
            const float own = child->Size()[i];
            // The child keeps its own size and is aligned within its slot, while the position
            // below still advances by the whole slot.
            PlaceChild(*child, axis, position + (childSize - own) * AlignmentFraction(ChildAlignment(), axis), own);
        }
        position += childSize + _spacing;
    }
}

} // namespace Platform
