/*
 * Finds the graphics of a canvas that the gaze ray meets and appends them as results, highest
 * depth first. The public Raycast takes the ray from the pointer data, and the private one settles
 * the camera and the distance of the nearest blocker. GraphicHits then gathers and sorts the
 * candidates by geometry, and the loop after it drops those that are turned away, behind the eye,
 * no raycast targets or blocked. The static s_SortedGraphics is scratch space shared by all
 * instances, which is one reason to stay on one thread.
 */
#include "viewing/vr/VRRaycaster.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "viewing/vr/RayPointerEventData.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Platform;

Camera* VRRaycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->WorldCamera() : nullptr;
}

void VRRaycaster::SetEventCamera(Camera* camera) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    // The canvas takes a Ref, so the raw pointer is turned back into a shared one; the camera must
    // already be owned by a shared_ptr, or shared_from_this throws.
    canvas->SetWorldCamera(camera ? Ref<Camera>(std::static_pointer_cast<Camera>(camera->shared_from_this()))
                                  : Ref<Camera>());
}

Vec2 VRRaycaster::GetScreenPosition(const RaycastResult& result) const {
    const Camera* camera = EventCamera();
    if (!camera) return Vec2(0);
    return Vec2(camera->WorldToScreenPoint(result.worldPosition));
}

void VRRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    const auto* rayPointer = dynamic_cast<const RayPointerEventData*>(&eventData);
    if (!rayPointer) return;
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    Raycast(*canvas, rayPointer->worldSpaceRay, resultAppendList);
}

void VRRaycaster::Raycast(Canvas& canvas, const Ray& ray, std::vector<RaycastResult>& results) {
    // A canvas without a world camera is given the main camera and keeps it for later calls. With
    // no main camera either, `camera` stays null and the tests that need it are skipped.
    if (!EventCamera()) SetEventCamera(Camera::Main());
    const Camera* camera = EventCamera();
    // The gaze may arrive before the first drawing laid the canvas out.
    canvas.Refresh();

    const float maxDistance = camera ? camera->FarClip() : std::numeric_limits<float>::max();
    // With nothing set to block, the largest float lets every real distance pass the test below.
    const float hitDistance =
        Blocking() == BlockingObjects::None ? std::numeric_limits<float>::max() : BlockingDistance(ray, maxDistance);

    m_RaycastResults.clear();
    GraphicHits(canvas, ray, m_RaycastResults);

    for (const RaycastHit& hit : m_RaycastResults) {
        const Vec3 forward = hit.graphic->GetTransform().Forward();
        // A graphic faces the viewer when the ray runs along its forward: (0, 0, 1) on (0, 0, 1)
        // gives 1 and stays. Turned half round it gives -1, edge-on 0, and both are dropped.
        if (Reversed() == ReversedGraphics::Ignore && glm::dot(ray.direction, forward) <= 0) continue;
        // At or behind the eye: the ray's line crosses it, but the eye cannot see it.
        if (camera && camera->GetTransform().InverseTransformPoint(hit.worldPos).z <= 0) continue;
        if (!hit.graphic->RaycastTarget()) continue;
        const float distance = glm::length(hit.worldPos - ray.origin);
        // At equal distance the blocker wins: with one at 2, a graphic at 2 is dropped and one at
        // 1.9 stays.
        if (distance >= hitDistance) continue;

        RaycastResult result;
        result.object = RefTo(&hit.graphic->Object());
        result.raycaster = Self();
        result.distance = distance;
        result.index = static_cast<int>(results.size());
        result.depth = hit.graphic->Depth();
        result.worldPosition = hit.worldPos;
        results.push_back(std::move(result));
    }
}

void VRRaycaster::GraphicHits(Canvas& canvas, const Ray& ray, std::vector<RaycastHit>& results) const {
    s_SortedGraphics.clear();
    const Camera* camera = EventCamera();
    const GameObject* own = pointer.Get();
    for (Graphic* graphic : canvas.Graphics()) {
        if (graphic->Depth() == -1 || &graphic->Object() == own) continue;
        const RectTransform* rect = graphic->GetRectTransform();
        Vec3 worldPos;
        // The rectangle is tested first, as it yields the world point that the graphic's own test
        // needs in screen pixels.
        if (!rect || !RayIntersectsRectTransform(*rect, ray, worldPos)) continue;
        const Vec2 screenPoint = camera ? Vec2(camera->WorldToScreenPoint(worldPos)) : Vec2(0);
        if (!graphic->Raycast(screenPoint, camera)) continue;
        s_SortedGraphics.push_back({graphic, worldPos, false});
    }
    // Highest depth first; equals keep the canvas's order. The hits are then appended, so the
    // caller has to empty its list beforehand.
    std::stable_sort(s_SortedGraphics.begin(), s_SortedGraphics.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.graphic->Depth() > b.graphic->Depth(); });
    results.insert(results.end(), s_SortedGraphics.begin(), s_SortedGraphics.end());
}

// Meets the ray with the rectangle's plane, then measures the point along the two edges from
// corner 0. Take corners (0,0,3), (0,1,3), (2,1,3), (2,0,3) and a ray from (0.5,0.5,0) along z:
// the normal is (0,0,-1), d is -1 and t is 3. The point lies 0.5 of 1 along the left edge and 1 of
// 4 along the bottom, so worldPos is (0.5,0.5,3).
bool VRRaycaster::RayIntersectsRectTransform(const RectTransform& rect, const Ray& ray, Vec3& worldPos) {
    worldPos = Vec3(0);
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    const Vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float crossLength = glm::length(cross);
    // A rectangle collapsed to a line or point gets a zero normal, which makes d 0 and ends in a
    // miss below.
    const Vec3 normal = crossLength > 1e-5f ? cross / crossLength : Vec3(0);

    const float d = glm::dot(normal, ray.direction);
    // A ray parallel to the plane has d = 0, which must not reach the division. The sign of d is
    // left alone, so both sides can be hit.
    if (std::abs(d) < std::max(1e-6f * std::abs(d), 8 * std::numeric_limits<float>::min())) return false;
    const float t = (glm::dot(corners[0], normal) - glm::dot(normal, ray.origin)) / d;
    if (t <= 0) return false;

    const Vec3 point = ray.origin + t * ray.direction;
    const Vec3 v = point - corners[0];
    const Vec3 left = corners[1] - corners[0];
    const Vec3 bottom = corners[3] - corners[0];
    const float alongLeft = glm::dot(v, left);
    const float alongBottom = glm::dot(v, bottom);
    const float leftSquared = glm::dot(left, left);
    const float bottomSquared = glm::dot(bottom, bottom);
    // An edge of zero length also ends here, because 0 >= 0 holds, so the divisions below never
    // have a zero divisor.
    if (alongLeft < 0 || alongLeft >= leftSquared || alongBottom < 0 || alongBottom >= bottomSquared) return false;
    worldPos = corners[0] + left * (alongLeft / leftSquared) + bottom * (alongBottom / bottomSquared);
    return true;
}
