/*
 * Drives one image's colour and scale, through SetLook, between a resting look and a pulse.
 * LateUpdate polls the gaze pointer's down flag and restarts the Pulse routine for as long as it
 * is set, so the way back plays out once the flag falls.
 */
#include "viewing/vr/AnimatedGazeReticle.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Wait.h"
#include "viewing/vr/GazePointer.h"

#include <algorithm>

void AnimatedGazeReticle::OnEnable() {
    StopAllRoutines();
    SetLook(normalColor, normalScale);
}

void AnimatedGazeReticle::ApplyTheme(const ColorTheme& theme) {
    pulseColor = theme.selectionColor;
    normalColor = {pulseColor.x, pulseColor.y, pulseColor.z, 0.5f};
    SetLook(normalColor, normalScale);
}

void AnimatedGazeReticle::LateUpdate() {
    const GazePointer* gaze = GazePointer::instance();
    if (!gaze || !gaze->GetDown()) return;
    StopAllRoutines();
    SetLook(pulseColor, pulseScale);
    StartRoutine(Pulse(normalColor, normalScale));
}

void AnimatedGazeReticle::SetLook(Platform::Colour colour, float scale) {
    auto* image = targetImage.Get();
    if (!image) return;
    image->SetColour(colour);
    image->GetTransform().SetLocalScale(Platform::Vec3(scale));
}

Platform::Task<> AnimatedGazeReticle::Pulse(Platform::Colour colour, float scale) {
    float t = 0;
    while (t < 1) {
        auto* image = targetImage.Get();
        if (!image) co_return;
        const float f = std::clamp(t, 0.0f, 1.0f);
        const Platform::Colour current = image->GetColour();
        const float currentScale = image->GetTransform().LocalScale().x;
        // Blends from the current look, not from the pulse look, so progress compounds: with t
        // rising by 0.25 a frame, the distance left goes 1, 0.75, 0.375, 0.09.
        SetLook(current + (colour - current) * f, currentScale + (scale - currentScale) * f);
        t += Platform::Time::DeltaTime() * speed;
        co_await Platform::EndOfFrame();
    }
    // The loop ends before t = 1 is applied, so this puts the look exactly on its goal.
    SetLook(colour, scale);
}
