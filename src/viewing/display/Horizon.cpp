/*
 * Start checks the two references the pose depends on. Each late step then matches the marker's
 * active state to IsUserCentering and, only while centering, poses this component's own object
 * from the camera.
 */
#include "viewing/display/Horizon.h"

#include "platform/base/Log.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

void Horizon::Start() {
    if (!cameraTransform || !referenceTransform) {
        SetEnabled(false);
        Platform::Log::Error("Horizon: cameraTransform and referenceTransform must be assigned.");
    }
}

void Horizon::LateUpdate() {
    const bool centering = userViewModel->IsUserCentering;
    // Done before the early return below, so the marker is also hidden once centering ends.
    if (Platform::GameObject* marker = horizonView.Get(); marker && marker->ActiveSelf() != centering)
        marker->SetActive(centering);
    const Platform::GameObject* camera = cameraTransform.Get();
    const Platform::GameObject* reference = referenceTransform.Get();
    if (!centering || !camera || !reference) return;
    const Platform::Vec3 position = camera->GetTransform().Position();
    const Platform::Vec3 forward = camera->GetTransform().Forward();
    const Platform::Vec3 up = reference->GetTransform().Up();
    // Rounding can push the dot product just past 1, where asin gives NaN, hence the clamp. A dot
    // of 0.5 is 30°.
    const float elevation = glm::degrees(std::asin(std::clamp(glm::dot(forward, up), -1.0f, 1.0f)));
    GetTransform().SetPosition(position + forward);
    Platform::Vec3 facing = forward;
    if (std::abs(elevation) <= LevelWithinDegrees) {
        // Taking out the part along up flattens the gaze: with up (0, 1, 0), forward (0, 0.5,
        // 0.87) becomes (0, 0, 0.87), then (0, 0, 1).
        const Platform::Vec3 level = forward - up * glm::dot(forward, up);
        facing = glm::length(level) > 0.00001f ? glm::normalize(level) : Platform::Vec3(0);
    }
    GetTransform().SetRotation(Platform::LookRotation(facing, up));
}
