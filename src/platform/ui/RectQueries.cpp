/*
 * Finds where a screen point or a ray meets a rect or a canvas's plane. With a camera, the point
 * becomes a ray that is crossed with the plane and the hit is carried into the rect's own space;
 * without one, the point is used directly as a world position. A miss is an empty optional, which
 * callers must test first.
 */
#include "platform/ui/RectQueries.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

// Solves for the distance along the ray at which it meets the plane. Flipping the normal flips
// both numerator and divisor, so either face can be hit.
std::optional<float> PlaneDistance(Vec3 pointOnPlane, Vec3 normal, const Ray& ray) {
    const float facing = glm::dot(normal, ray.direction);
    if (std::abs(facing) < std::max(1e-6f * std::abs(facing), 8 * std::numeric_limits<float>::min())) return {};
    const float distance = (glm::dot(pointOnPlane, normal) - glm::dot(normal, ray.origin)) / facing;
    // Negated so that NaN is refused too, along with planes behind or through the origin.
    if (!(distance > 0)) return {};
    return distance;
}

bool WithinEdges(Vec2 point, const Rect& rect) { return rect.width > 0 && rect.height > 0 && rect.Contains(point); }

} // namespace

std::optional<Vec2> RectQueries::ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint,
                                                         const Camera* camera) {
    const Transform& transform = rect.GetTransform();
    if (!camera) return Vec2(transform.InverseTransformPoint({screenPoint, 0}));
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto distance = PlaneDistance(transform.Position(), transform.Forward(), ray);
    if (!distance) return {};
    return Vec2(transform.InverseTransformPoint(ray.At(*distance)));
}

bool RectQueries::ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    const auto local = ScreenPointToLocalPoint(rect, screenPoint, camera);
    return local && WithinEdges(*local, rect.LocalRect());
}

std::optional<Vec3> RectQueries::RayIntersectsRect(const RectTransform& rect, const Ray& ray) {
    const auto corners = rect.WorldCorners();
    const Vec3 left = corners[1] - corners[0], bottom = corners[3] - corners[0];
    const Vec3 cross = glm::cross(left, corners[2] - corners[0]);
    // Without an area there is no direction to normalize.
    if (glm::length(cross) <= 1e-5f) return {};
    const auto distance = PlaneDistance(corners[0], glm::normalize(cross), ray);
    if (!distance) return {};
    const Vec3 offset = ray.At(*distance) - corners[0];
    // Dot products are compared with squared edge lengths: on an edge 50 long, a hit 20 along it
    // gives 1000 of 2500, a share of 0.4.
    const float alongLeft = glm::dot(offset, left), alongBottom = glm::dot(offset, bottom);
    const float leftLength = glm::dot(left, left), bottomLength = glm::dot(bottom, bottom);
    if (alongLeft < 0 || alongLeft >= leftLength || alongBottom < 0 || alongBottom >= bottomLength) return {};
    return corners[0] + left * (alongLeft / leftLength) + bottom * (alongBottom / bottomLength);
}

std::optional<Vec3> RectQueries::IntersectCanvasPlane(const Canvas& canvas, const Ray& ray) {
    const Transform& transform = canvas.GetTransform();
    const auto distance = PlaneDistance(transform.Position(), transform.Forward(), ray);
    if (!distance) return {};
    return ray.At(*distance);
}

} // namespace Platform
