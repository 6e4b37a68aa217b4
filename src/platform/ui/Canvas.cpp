/*
 * Turns a tree of UI objects into a flat list of graphics in drawing order. Refresh drives it: it
 * fits a screen-space root to the framebuffer, runs the layout when that is dirty, then walks the
 * tree depth first and gives each graphic its matrix, clip rect, alpha and depth. Changes
 * elsewhere raise one of two dirty flags, and a finished layout raises the geometry flag itself.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Redraw.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiStatistics.h"

#include <algorithm>
#include <limits>

namespace Platform {

// The area in canvas units that graphics are tested against on the way down; rect counts only
// while clipped is true.
struct Canvas::Clip {
    Rect rect;
    bool clipped = false;
};

namespace {

// The upright box around a rect of an object's own space, in canvas units.
Rect BoundsInCanvas(const Rect& rect, const Mat4& toCanvas) {
    // Starts inside out, so the first corner replaces both. All four corners are needed because a
    // turned rect may have its extremes at any of them: a 2 by 2 square turned 45 degrees needs a
    // box about 2.83 wide.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y},
                              Vec2{rect.x, rect.y + rect.height}, Vec2{rect.x + rect.width, rect.y + rect.height}}) {
        const Vec2 point(toCanvas * Vec4(corner, 0, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Rects that miss each other get a size of 0, not a negative one: spans 0 to 10 and 15 to 20
    // give left 15, right 10, width 0.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

// Touching edges do not overlap: a row scrolled exactly to the mask's edge shows nothing.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

Canvas* Canvas::Of(const GameObject& object) {
    Canvas* outermost = nullptr;
    for (const GameObject* current = &object; current; current = current->Parent())
        if (Canvas* canvas = current->GetComponent<Canvas>()) outermost = canvas;
    return outermost;
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == _renderMode) return;
    _renderMode = mode;
    MarkLayoutDirty();
}

Camera* Canvas::EventCamera() const {
    if (_renderMode == CanvasRenderMode::ScreenSpace) return nullptr;
    if (Camera* camera = _worldCamera.Get()) return camera;
    return Camera::Main();
}

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    RequestSceneRedraw();
}

void Canvas::SetScaleFactor(float pixelsPerUnit) {
    // Zero and below are ignored, as FollowFramebuffer divides by this factor.
    if (pixelsPerUnit <= 0 || pixelsPerUnit == _scaleFactor) return;
    _scaleFactor = pixelsPerUnit;
    MarkLayoutDirty();
}

void Canvas::SetWorldPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit <= 0 || pixelsPerUnit == _worldPixelsPerUnit) return;
    _worldPixelsPerUnit = pixelsPerUnit;
    MarkLayoutDirty();
}

float Canvas::PixelsPerUnit() const {
    return _renderMode == CanvasRenderMode::ScreenSpace ? _scaleFactor : _worldPixelsPerUnit;
}

void Canvas::MarkLayoutDirty() {
    if (_layingOut) return;
    _layoutDirty = true;
}

void Canvas::MarkGeometryDirty() { _geometryDirty = true; }

void Canvas::Unregister(const Graphic& graphic) { std::erase(_graphics, &graphic); }

void Canvas::OnEnable() {
    _layoutDirty = true;
    RequestSceneRedraw();
}

void Canvas::OnDisable() {
    // Depth -1 marks a graphic as not drawn; this has to happen before the list is emptied.
    for (Graphic* graphic : _graphics) graphic->Place(graphic->Placement(), -1, graphic->Culled());
    _graphics.clear();
    ++_geometryVersion;
    RequestSceneRedraw();
}

bool Canvas::Refresh() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !IsActiveAndEnabled()) return false;
    if (_renderMode == CanvasRenderMode::ScreenSpace) FollowFramebuffer(*rect);
    if (_layoutDirty) {
        _layingOut = true;
        try {
            LayoutPass(*rect).Run();
        } catch (...) {
            // Left raised, this flag would make MarkLayoutDirty ignore calls. _layoutDirty is
            // still set here, so the next Refresh tries the layout again.
            _layingOut = false;
            throw;
        }
        _layingOut = false;
        _layoutDirty = false;
        _geometryDirty = true;
        ++UiStatistics::Get().layoutPasses;
    }
    // The app may move, turn or scale an object's Transform itself (a spinning icon); its vertices follow.
    if (!_geometryDirty && TransformFingerprint() != _fingerprint) _geometryDirty = true;
    if (!_geometryDirty) return false;
    // Lowered before collecting, so that a mark made during the walk lasts until the next Refresh.
    _geometryDirty = false;
    Collect(*rect);
    return true;
}

void Canvas::FollowFramebuffer(RectTransform& rect) {
    const Vec2 pixels = Camera::TargetSize();
    rect.SetAnchors(Vec2(0), Vec2(0));
    rect.SetPivot(Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));
    // Units times scale give back pixels: 1920 by 1080 at a factor of 2 becomes a rect of 960 by
    // 540 units, scaled by 2 below.
    rect.SetSizeDelta(pixels / _scaleFactor);
    Transform& transform = GetTransform();
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Identity());
    transform.SetLocalScale({_scaleFactor, _scaleFactor, 1});
}

void Canvas::Collect(RectTransform& rect) {
    _graphics.clear();
    Clip clip;
    if (_renderMode == CanvasRenderMode::ScreenSpace) clip = {rect.LocalRect(), true};
    int depth = 0;
    Visit(Object(), GetTransform().WorldToLocal(), clip, 1, depth);
    // Taken after the walk, because it sums over the graphics just collected.
    _fingerprint = TransformFingerprint();
    // The renderer redraws once it has built the new geometry, if that differs from what is on screen.
    ++_geometryVersion;
    ++UiStatistics::Get().geometryBuilds;
}

// Alpha is a copy, so a group fades its own subtree and not its siblings: 0.5 inside 0.5 gives
// 0.25. Depth is shared by reference and counts on through the whole tree.
void Canvas::Visit(GameObject& object, const Mat4& canvasFromWorld, const Clip& clip, float alpha, int& depth) {
    if (!object.ActiveInHierarchy()) return;
    object.ForEachEnabledComponent<CanvasGroup>([&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Mat4 toCanvas = canvasFromWorld * object.GetTransform().LocalToWorld();
    if (rect) {
        const Rect bounds = BoundsInCanvas(rect->LocalRect(), toCanvas);
        const bool visible = bounds.width > 0 && bounds.height > 0 && (!clip.clipped || Overlaps(bounds, clip.rect));
        object.ForEachEnabledComponent<Graphic>([&](Graphic& graphic) {
            // A graphic out of view stays in the list with depth -1 and uses up no number, so the
            // drawn ones run 0, 1, 2 without gaps.
            graphic.Place({toCanvas, clip.rect, clip.clipped, alpha}, visible ? depth++ : -1, !visible);
            _graphics.push_back(&graphic);
        });
    }
    Clip inner = clip;
    const RectMask* mask = object.GetComponent<RectMask>();
    if (rect && mask && mask->IsActiveAndEnabled()) {
        const Rect bounds = BoundsInCanvas(rect->LocalRect(), toCanvas);
        // Applies to the children only; graphics on the mask's own object were placed above with
        // the outer clip.
        inner = {clip.clipped ? Intersection(clip.rect, bounds) : bounds, true};
    }
    for (const auto& child : object.Children()) Visit(*child, canvasFromWorld, inner, alpha, depth);
}

unsigned long Canvas::TransformFingerprint() const {
    unsigned long sum = GetTransform().Version();
    for (const Graphic* graphic : _graphics) sum += graphic->GetTransform().Version();
    return sum;
}

} // namespace Platform
