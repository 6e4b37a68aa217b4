/*
 * Turns a pointer's screen point into a ray and appends a result for each collider hit to the
 * caller's list. EventCamera supplies both the ray and the culling mask, so the two agree; without
 * a camera nothing is added.
 */
#include "platform/ui/PhysicsRaycaster.h"

#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Physics.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

Camera* PhysicsRaycaster::EventCamera() const {
    // A disabled camera on the object is passed over for the main one, which callers must check
    // for null.
    if (Camera* own = GetComponent<Camera>(); own && own->IsActiveAndEnabled()) return own;
    return Camera::Main();
}

std::uint32_t PhysicsRaycaster::FinalEventMask() const {
    const Camera* camera = EventCamera();
    return camera ? camera->CullingMask() & _eventMask : AllLayers;
}

void PhysicsRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(pointer.position);
    for (const RaycastHit& hit : Physics::RaycastAll(ray, camera->FarClip() - camera->NearClip(), FinalEventMask())) {
        RaycastResult result;
        result.object = RefTo(&hit.collider->Object());
        result.raycaster = Self();
        result.distance = hit.distance;
        // Numbering continues from the results already in the list: after three earlier ones, the
        // first hit here gets 3.
        result.index = static_cast<int>(results.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = pointer.position;
        results.push_back(std::move(result));
    }
}

} // namespace Platform
