/*
 * Casts the gaze ray against the scene's colliders and appends one result for each hit, nearest
 * first. The main camera is looked up anew in each call, so nothing here has to be told when it
 * changes. It sets both the reach of the ray and, through FinalEventMask, the layers that can be
 * hit; without it Raycast appends nothing.
 */
#include "viewing/vr/VRPhysicsRaycaster.h"

#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Physics.h"
#include "platform/xr/StereoRig.h"
#include "viewing/vr/RayPointerEventData.h"

#include <algorithm>

using namespace Platform;

Camera* VRPhysicsRaycaster::EventCamera() const { return Camera::Main(); }

int VRPhysicsRaycaster::Depth() const {
    const Camera* camera = EventCamera();
    return camera ? static_cast<int>(camera->Depth()) : 16777215;
}

std::uint32_t VRPhysicsRaycaster::FinalEventMask() const {
    const Camera* camera = EventCamera();
    if (!camera) return static_cast<std::uint32_t>(kNoEventMaskSet);
    std::uint32_t culling = camera->CullingMask();
    // In a viewer the head camera draws nothing and its eyes draw what it would: their layers are its own.
    if (const auto* rig = camera->GetComponent<StereoRig>(); rig && rig->IsActiveAndEnabled()) {
        // Starts from no layers, so if neither depth has a left eye camera nothing can be hit.
        // Eyes drawing layers 1 and 2 give 0b0110; with an event mask of 0b0011 only layer 1 is
        // left, 0b0010.
        culling = 0;
        for (auto depth : {StereoRig::Depth::Near, StereoRig::Depth::Infinity})
            if (const Camera* eye = rig->EyeCamera(Eye::Left, depth)) culling |= eye->CullingMask();
    }
    return culling & m_EventMask;
}

Vec2 VRPhysicsRaycaster::GetScreenPos(Vec3 worldPosition) const {
    const Camera* camera = EventCamera();
    return camera ? Vec2(camera->WorldToScreenPoint(worldPosition)) : Vec2(0);
}

void VRPhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    const Camera* camera = EventCamera();
    const auto* rayPointer = dynamic_cast<const RayPointerEventData*>(&eventData);
    if (!camera || !rayPointer) return;
    // The reach is the depth of the clip range: near 0.5 and far 100 give 99.5, counted from the
    // ray's origin.
    std::vector<Platform::RaycastHit> hits =
        Physics::RaycastAll(rayPointer->worldSpaceRay, camera->FarClip() - camera->NearClip(), FinalEventMask());
    // Stable, so hits at equal distance keep the order in which the cast returned them.
    if (hits.size() > 1)
        std::stable_sort(hits.begin(), hits.end(),
                         [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const Platform::RaycastHit& hit : hits) {
        RaycastResult result;
        result.object = RefTo(&hit.collider->Object());
        result.raycaster = Self();
        result.distance = hit.distance;
        // Counts on from what is already in the shared list: after two earlier results the first
        // hit here gets 2.
        result.index = static_cast<int>(resultAppendList.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        resultAppendList.push_back(std::move(result));
    }
}
