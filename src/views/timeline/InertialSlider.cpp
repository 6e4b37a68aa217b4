#include "views/timeline/InertialSlider.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Wait.h"

#include <algorithm>

void InertialSlider::Set(float value, Platform::Notification notification) {
    _glide.Stop();
    if (animationSpeed <= 0 || !Object().ActiveInHierarchy()) {
        _targetValue = value;
        Slider::Set(value, notification);
        return;
    }
    _targetValue = value;
    // Starting from the value now shown lets a glide that interrupts another carry on without a
    // jump.
    _oldValue = Value();
    _glide = StartRoutine(Glide(notification));
}

Platform::Task<> InertialSlider::Glide(Platform::Notification notification) {
    for (float t = 0;;) {
        Slider::Set(_oldValue + std::clamp(t, 0.0f, 1.0f) * (_targetValue - _oldValue), notification);
        co_await Platform::EndOfFrame();
        t += Platform::Time::DeltaTime() * animationSpeed;
        if (t >= 1) break;
    }
    // The loop ends without drawing the step at or past 1, so the exact target is written here.
    Slider::Set(_targetValue, notification);
}
