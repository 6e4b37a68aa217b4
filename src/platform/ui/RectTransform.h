#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Alignment.h"

#include <array>

namespace Platform {

class Canvas;

// The edges of a parent rect a child can be placed against.
enum class RectEdge { Left, Right, Top, Bottom };

// The 2D placement of a UI object inside its parent's rect. All lengths are in units, the density-independent
// measure of the canvas (which maps them to pixels or to metres), with x to the right and y up.
//
// The anchors are fractions of the parent's rect (0, 0 at its bottom-left corner, 1, 1 at its top-right one):
// when both are equal the object keeps its size and sits at that point, when they differ it stretches between
// them. SizeDelta is the size beyond the anchors' span, AnchoredPosition the offset of the pivot from the
// anchors' reference point, and the pivot (fractions of the object's own rect) is what it turns and grows
// about. An object without a RectTransform above it (a canvas) has a parent rect of zero size.
//
// Setters mark its canvas for layout; the object's Transform follows in the canvas's next layout (Canvas::
// Refresh, which the renderer runs before each frame). Main thread.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    // Moves the rectangle at once, without a layout pass, unless its parent's layout group places it.
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);

    // Stretches between the anchors with the given insets from them: OffsetMin is the bottom-left corner's
    // distance from the lower anchor, OffsetMax the top-right corner's from the upper one.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2(1) - _pivot); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Anchors at (0, 0) and (1, 1) with the given insets: it fills its parent but for them.
    void Stretch(Padding insets = {});

    // Sets the size along an axis, keeping the anchors and the pivot's place.
    void SetSize(Axis axis, float size);
    // Anchors the object to one edge of its parent, `inset` inside it, with the given size along that axis.
    // Layout groups place their children so.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rect in the object's own space, relative to the pivot.
    Rect LocalRect() const;
    Vec2 Size() const;
    // The rect's corners in world space: bottom left, top left, top right, bottom right. Current after the
    // canvas's layout.
    std::array<Vec3, 4> WorldCorners() const;

    RectTransform* ParentRect() const;
    // The canvas this object is drawn by (the outermost one above it or on it), or null.
    Canvas* GetCanvas() const;
    // Tells the canvas that something which decides sizes or places changed.
    void MarkLayoutDirty() const;

    // Where the pivot lies in the parent's own space, from the anchors and the parent's rect.
    Vec2 LocalPivotPosition() const;
    // Moves the object's Transform to LocalPivotPosition, keeping its z, rotation and scale.
    void ApplyToTransform();

protected:
    // A UI object is drawn by its canvas, whose renderer redraws when the canvas's picture changes: a move of
    // the object alone does not redraw the scene.
    void Awake() override { GetTransform().SetRedraw(TransformRedraw::Drawer); }
    void OnEnable() override {
        GetTransform().SetRedraw(TransformRedraw::Drawer);
        MarkLayoutDirty();
    }
    // Layout skips an inactive rectangle and all below it, so going away changes the layout of the rest only
    // where a layout group on the parent counted this one: a card's loading mark that hides lays out nothing.
    // Changes made to the rectangles while they were away are laid out when they come back.
    void OnDisable() override {
        if (PlacedByParentLayout()) MarkLayoutDirty();
    }
    void OnDestroy() override { GetTransform().SetRedraw(TransformRedraw::Scene); }

private:
    void Changed();
    // Whether a layout group on the parent places this rectangle.
    bool PlacedByParentLayout() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    // LocalRect reads the parent chain; it is kept until any rect anywhere changes.
    mutable Rect _cachedRect;
    mutable unsigned long _cachedGeneration = 0;
};

} // namespace Platform
