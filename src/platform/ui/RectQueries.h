#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Platform {

class Camera;
class Canvas;
class RectTransform;

// Geometry the event system asks of rects. Screen points are framebuffer pixels from the bottom-left corner;
// `camera` is the canvas's event camera (null for a screen-space canvas, whose world space is those pixels).
// Rects are as of their canvas's last layout. Main thread.
class RectQueries {
public:
    // The point of the rect's plane under the screen point, in the rect's own space (units from its pivot);
    // none when the camera's ray runs along the plane or away from it.
    static std::optional<Vec2> ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera);
    // Whether the screen point falls inside the rect: its bottom and left edges belong to it, its top and
    // right ones do not.
    static bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
    // Where a ray in front of its origin crosses the rect, seen from either side, with the same edges as
    // above; none for a rect of no area.
    static std::optional<Vec3> RayIntersectsRect(const RectTransform& rect, const Ray& ray);
    // Where a ray in front of its origin crosses the plane of a canvas (world space).
    static std::optional<Vec3> IntersectCanvasPlane(const Canvas& canvas, const Ray& ray);
};

} // namespace Platform
