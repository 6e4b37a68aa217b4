#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/render/Colour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Camera;
class Canvas;
class GraphicMeshBuilder;
class RectTransform;

// Where a graphic's canvas found it in its last Refresh: the matrix from the graphic's own space to the
// canvas's (units), the clip rect of the masks above it in canvas units (when clipped), and the product of
// the alphas of the canvas groups above it.
struct GraphicPlacement {
    Mat4 toCanvas{1};
    Rect clip;
    bool clipped = false;
    float alpha = 1;
};

// Something a canvas draws within its object's RectTransform: a colour (white by default), whether pointers
// can hit it (a raycast target, by default), and its depth, its place in the canvas's drawing order (-1 while
// it is not drawn). A graphic entirely outside its masks or, on a screen-space canvas, outside the screen is
// culled: it draws nothing and drops the pixels it made (a text its glyphs); `culledChanged` tells the
// owner of a picture that it may let go of the decoded one too. Main thread.
class Graphic : public Component {
public:
    Colour GetColour() const { return _colour; }
    void SetColour(Colour colour);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    int Depth() const { return _depth; }
    bool Culled() const { return _culled; }
    Event<bool> culledChanged;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Whether a point of the framebuffer (pixels from its bottom-left corner) falls on the graphic: inside its
    // rect and inside every mask above it, seen through the camera (null for a screen-space canvas). The
    // event system's raycaster asks it after its own rect test.
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;

    // For the canvas, in Refresh.
    const GraphicPlacement& Placement() const { return _placement; }
    void Place(const GraphicPlacement& placement, int depth, bool culled);
    // For the renderer: appends the graphic's triangles, in its own space.
    virtual void Populate(GraphicMeshBuilder& builder) = 0;

protected:
    void MarkGeometryDirty() const;
    void MarkLayoutDirty() const;
    // When it becomes culled or stops being so; a text drops or remakes its pixels.
    virtual void OnCulledChanged(bool /*culled*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Colour _colour{1, 1, 1, 1};
    bool _raycastTarget = true;
    int _depth = -1;
    bool _culled = false;
    GraphicPlacement _placement;
    Ref<Canvas> _registeredWith;
};

} // namespace Platform
