/*
 * Each frame either follows the drag or coasts, and both paths leave their result in
 * rotationVelocity, which ApplyRotation hands to the display as yaw and to the camera rig as
 * pitch. While dragging, the last five velocities go into a ring; on release their average becomes
 * the starting speed of the coast. timeSinceRelease links the two phases: 0 asks Coast to evaluate
 * the ring, and inertiaDuration means at rest.
 */
#include "viewing/camera/DisplayManualControl.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Vesk::ScreenControl {

void DisplayManualControl::StopMotion() {
    rotationVelocity = Platform::Vec2(0);
    ClearSamples();
    // Puts the timer at its end, so the next Coast neither averages samples nor resumes the old
    // motion.
    timeSinceRelease = inertiaDuration;
    initialInertiaVelocity = Platform::Vec2(0);
}

void DisplayManualControl::Reset() {
    Platform::Log::Info("[DisplayManualControl] Reset");
    StopMotion();
    if (auto* display = displayHandle.Get()) display->Reset();
    if (auto* camera = cameraHandle.Get()) camera->Reset();
}

void DisplayManualControl::Update() {
    // Any touch restarts the timer, even one that does not drag. Coast then averages an empty ring
    // and stops, so a touch halts a coasting view.
    if (userInputModel->IsInteracting) timeSinceRelease = 0;
    if (!cameraPitchAllowed && !displayYawEnabled) return;
    if (userInputModel->IsDragging())
        FollowDrag();
    else
        Coast();
    ApplyRotation();
}

void DisplayManualControl::FollowDrag() {
    timeSinceRelease = 0;
    if (userInputModel->IsPinching) {
        // A pinch zooms; it never turns the view and leaves nothing to coast on.
        rotationVelocity = initialInertiaVelocity = Platform::Vec2(0);
        ClearSamples();
        return;
    }
    const Platform::Vec2 delta = userInputModel->DragDelta;
    const float x = (preferences->InvertDragX() ? delta.x : -delta.x) * speed;
    const float y = (preferences->InvertDragY() ? -delta.y : delta.y) * speed;
    rotationVelocity = {x, y};
    // Frames in which the finger rests store zero, so holding still for five frames before lifting
    // leaves nothing to coast on.
    velocitySamples[static_cast<size_t>(velocitySampleIndex)] = rotationVelocity;
    velocitySampleIndex = (velocitySampleIndex + 1) % velocitySampleCount;
}

void DisplayManualControl::Coast() {
    if (timeSinceRelease == 0) {
        // The first frame after a drag, or a touch that never became one: slots not written count as zero, so a
        // short flick coasts slower than its speed.
        Platform::Vec2 sum(0);
        for (const auto& sample : velocitySamples) sum += sample;
        // Dividing by all five slots: three frames at 3 degrees average 1.8 and stop, four average
        // 2.4 and coast.
        const Platform::Vec2 average = sum / static_cast<float>(velocitySampleCount);
        if (glm::length(average) < inertiaVelocityThreshold) {
            rotationVelocity = initialInertiaVelocity = Platform::Vec2(0);
            timeSinceRelease = inertiaDuration;
        } else {
            initialInertiaVelocity = average;
        }
        ClearSamples();
    }
    if (timeSinceRelease < inertiaDuration) {
        const float k = std::clamp(timeSinceRelease / inertiaDuration, 0.0f, 1.0f);
        // The speed falls linearly: a start of 2.4 degrees a frame is down to 1.2 after 0.25
        // seconds.
        rotationVelocity = initialInertiaVelocity * (1 - k);
        timeSinceRelease += Platform::Time::DeltaTime();
    } else {
        rotationVelocity = Platform::Vec2(0);
    }
}

void DisplayManualControl::ClearSamples() {
    velocitySamples.fill(Platform::Vec2(0));
    velocitySampleIndex = 0;
}

void DisplayManualControl::ApplyRotation() {
    if (auto* display = displayHandle.Get(); display && displayYawEnabled && rotationVelocity.x != 0)
        display->Yaw(rotationVelocity.x);
    if (auto* camera = cameraHandle.Get(); camera && cameraPitchAllowed && rotationVelocity.y != 0)
        camera->Pitch(rotationVelocity.y);
}

} // namespace Vesk::ScreenControl
