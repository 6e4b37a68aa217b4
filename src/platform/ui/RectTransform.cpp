/*
 * Turns anchors, pivot, size delta and anchored position into a rect and a local position for the
 * Transform. Sizes are computed on demand up the parent chain and cached against one counter
 * shared by all rects. Setters ignore equal values; a real change raises the counter and marks the
 * canvas for layout, except that a plain move goes straight to the Transform.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/LayoutUtility.h"

namespace Platform {
namespace {

// Increases with every change to any rect, so that cached rects know when they may be stale. Starts above the
// caches' initial value.
unsigned long rectGeneration = 1;

} // namespace

void RectTransform::SetAnchorMin(Vec2 anchor) {
    if (anchor == _anchorMin) return;
    _anchorMin = anchor;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    if (anchor == _anchorMax) return;
    _anchorMax = anchor;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == _anchoredPosition) return;
    _anchoredPosition = position;
    // A move changes no rectangle's size, so nothing needs laying out again: a scrolled list's thousands of
    // rectangles stay as they are and only this one's transform follows. One placed by its parent's layout
    // group is laid out again, as the group decides where it goes.
    if (PlacedByParentLayout()) {
        Changed();
        return;
    }
    ApplyToTransform();
}

// Looks only at the direct parent's enabled controllers, and only those that control their
// children count.
bool RectTransform::PlacedByParentLayout() const {
    const GameObject* parent = Object().Parent();
    if (!parent) return false;
    bool placed = false;
    parent->ForEachEnabledComponent<ILayoutController>([&](const ILayoutController& controller) {
        if (controller.Controls() == LayoutTarget::Children) placed = true;
    });
    return placed;
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == _sizeDelta) return;
    _sizeDelta = size;
    Changed();
}

// Moves the bottom-left corner and leaves the top-right one in place. With pivot 0.5, size delta
// 100 and position 0, the offset is -50; setting -30 gives a change of 20, a size delta of 80 and
// position 10, so the upper offset stays 50. The change must be read first, as OffsetMin depends
// on both values being set.
void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(_anchoredPosition + change * (Vec2(1) - _pivot));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    SetSizeDelta(_sizeDelta + change);
    SetAnchoredPosition(_anchoredPosition + change * _pivot);
}

// The upper offset points inward as a negative: in a parent 300 wide, insets of 10 left and 20
// right leave a size delta of -30, a width of 270.
void RectTransform::Stretch(Padding insets) {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsetMin({insets.left, insets.bottom});
    SetOffsetMax({-insets.right, -insets.top});
}

void RectTransform::SetSize(Axis axis, float size) {
    const int i = AxisIndex(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0;
    Vec2 delta = _sizeDelta;
    // Takes off the span the anchors already cover: for 300 in a parent of 400 stretched from 0 to
    // 1, the delta is -100. With such anchors a later change of the parent's size changes this one
    // too.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const Axis axis = edge == RectEdge::Left || edge == RectEdge::Right ? Axis::Horizontal : Axis::Vertical;
    const int i = AxisIndex(axis);
    const bool far = edge == RectEdge::Right || edge == RectEdge::Top;
    Vec2 anchorMin = _anchorMin, anchorMax = _anchorMax, delta = _sizeDelta, position = _anchoredPosition;
    anchorMin[i] = anchorMax[i] = far ? 1.0f : 0.0f;
    delta[i] = size;
    // The position is the pivot's, not the edge's: with size 40, inset 10 and pivot 0.5 it is 30
    // from the near edge or -30 from the far one.
    position[i] = far ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    SetAnchors(anchorMin, anchorMax);
    SetSizeDelta(delta);
    // Comes last because it may move the Transform at once, which reads the new anchors.
    SetAnchoredPosition(position);
}

// Anchored position plays no part here, which is why a move can leave the counter alone. A change
// to any rect makes each cache stale, and the next read recomputes through the parents.
Rect RectTransform::LocalRect() const {
    if (_cachedGeneration == rectGeneration) return _cachedRect;
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0);
    const Vec2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    _cachedRect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _cachedGeneration = rectGeneration;
    return _cachedRect;
}

Vec2 RectTransform::Size() const {
    const Rect rect = LocalRect();
    return {rect.width, rect.height};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.x, rect.y, 0}), transform.TransformPoint({rect.x, rect.y + rect.height, 0}),
            transform.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0}),
            transform.TransformPoint({rect.x + rect.width, rect.y, 0})};
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return Canvas::Of(Object()); }

void RectTransform::MarkLayoutDirty() const {
    if (Canvas* canvas = GetCanvas()) canvas->MarkLayoutDirty();
}

Vec2 RectTransform::LocalPivotPosition() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return _anchoredPosition;
    const Rect parentRect = parent->LocalRect();
    const Vec2 origin{parentRect.x, parentRect.y}, parentSize{parentRect.width, parentRect.height};
    // The parent's rect starts at minus its pivot share, so a parent 200 wide with pivot 0.5
    // starts at -100; anchors both at 1 put the reference at 100, its right edge.
    const Vec2 reference = origin + parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    return reference + _anchoredPosition;
}

void RectTransform::ApplyToTransform() {
    Transform& transform = GetTransform();
    const Vec2 position = LocalPivotPosition();
    transform.SetLocalPosition({position, transform.LocalPosition().z});
}

// Without the new generation LocalRect would keep returning the old size. The Transform is not
// touched here; it waits for the layout.
void RectTransform::Changed() {
    ++rectGeneration;
    MarkLayoutDirty();
}

} // namespace Platform
