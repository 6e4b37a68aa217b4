#pragma once

#include "platform/base/Math.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Platform {

class Graphic;
class RectTransform;

enum class CanvasRenderMode {
    ScreenSpace, // over the picture of every camera, its rect the size of the framebuffer in units
    WorldSpace,  // a flat panel in the scene, drawn after the meshes of each camera that sees its layer
};

// The root of a tree of UI objects, which lays them out and draws their graphics together. Its object needs a
// RectTransform. Lengths are in units: a screen-space canvas maps one unit to ScaleFactor pixels and sits
// with its bottom-left corner at the framebuffer's, so that its world space is framebuffer pixels; a world-space
// canvas maps units through its Transform (a panel 2 m wide of 1000 units has a scale of 0.002) and draws its
// text at WorldPixelsPerUnit. A canvas inside another is drawn as part of the outer one.
//
// Refresh lays the tree out when something in it changed and collects its graphics in drawing order, the
// graphic registry that raycasters walk; the UI renderer runs it before every frame, and the event system may
// run it before it raycasts. A frame without a change does neither. Main thread.
class Canvas : public Component {
public:
    // The canvas that draws the object: the outermost one on it or above it, or null.
    static Canvas* Of(const GameObject& object);

    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    // The camera of a world-space canvas for raycasts (the main camera when unset); none for screen space.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = std::move(camera); }
    // The camera through which screen points reach this canvas: null for screen space.
    Camera* EventCamera() const;
    // Among canvases of one render mode, lower orders draw first; 0 by default.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Pixels per unit of a screen-space canvas, 1 unless a CanvasScaler sets it.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float pixelsPerUnit);
    // Pixels per unit at which a world-space canvas draws its text; 2 by default.
    float WorldPixelsPerUnit() const { return _worldPixelsPerUnit; }
    void SetWorldPixelsPerUnit(float pixelsPerUnit);
    // The density texts are drawn at: ScaleFactor or WorldPixelsPerUnit.
    float PixelsPerUnit() const;

    // The graphics of the canvas in drawing order as of the last Refresh: each enabled graphic on an active
    // object, with its depth (its place among those drawn, or -1 when it is not drawn). A graphic that goes
    // leaves the list at once.
    const std::vector<Graphic*>& Graphics() const { return _graphics; }

    // Lays the tree out if it changed and collects the graphics if any changed; true when the graphics (and so
    // the picture) changed. A screen-space canvas first takes the framebuffer's size (Camera::TargetSize).
    bool Refresh();
    // Increases whenever Refresh collected the graphics again, for the renderer's cached vertices.
    unsigned long GeometryVersion() const { return _geometryVersion; }

    // Something decided sizes or places changed: the next Refresh lays out, then collects.
    void MarkLayoutDirty();
    // Something drawn changed (a colour, a sprite, a text): the next Refresh collects.
    void MarkGeometryDirty();
    void Unregister(const Graphic& graphic);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Clip;
    void FollowFramebuffer(RectTransform& rect);
    void Collect(RectTransform& rect);
    void Visit(GameObject& object, const Mat4& canvasFromWorld, const Clip& clip, float alpha, int& depth);
    unsigned long TransformFingerprint() const;

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpace;
    Ref<Camera> _worldCamera;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
    float _worldPixelsPerUnit = 2;
    std::vector<Graphic*> _graphics;
    bool _layoutDirty = true;
    bool _geometryDirty = true;
    bool _layingOut = false;
    unsigned long _geometryVersion = 0;
    unsigned long _fingerprint = 0;
};

} // namespace Platform
