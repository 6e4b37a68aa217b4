/*
 * Pointer events start a routine that moves the bar's height linearly between the two fixed
 * heights, one step per frame, with a new event replacing the running routine.
 */
#include "views/timeline/TimelineScaleUI.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Wait.h"

#include <algorithm>

void TimelineScaleUI::Start() { SetHeight(minimizedHeight); }

void TimelineScaleUI::OnPointerEnter(Platform::PointerEventData&) { Animate(minimizedHeight, maximizedHeight); }

void TimelineScaleUI::OnPointerExit(Platform::PointerEventData&) { Animate(maximizedHeight, minimizedHeight); }

void TimelineScaleUI::Animate(float from, float to) {
    if (!Object().ActiveInHierarchy()) return;
    _animation.Stop();
    _animation = StartRoutine(Animation(from, to));
}

Platform::Task<> TimelineScaleUI::Animation(float from, float to) {
    for (float t = 0; t < 1;) {
        SetHeight(from + std::clamp(t, 0.0f, 1.0f) * (to - from));
        // At speed 3 and 60 frames a second each step adds 0.05, so the bar takes about 20 frames,
        // or a third of a second.
        t += Platform::Time::DeltaTime() * animationSpeed;
        co_await Platform::NextFrame();
    }
    // The loop never draws t = 1, so the exact end height is set here.
    SetHeight(to);
}

void TimelineScaleUI::SetHeight(float height) {
    if (Platform::RectTransform* bar = timeline.Get()) bar->SetSize(Platform::Axis::Vertical, height);
}
