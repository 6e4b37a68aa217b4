#pragma once

#include "platform/base/Task.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Slider.h"

// A slider whose value glides to each new value instead of jumping, over 1 / animationSpeed seconds of scaled
// time, telling each step. A value set anew every frame therefore moves each frame by that share of the
// distance left. Inactive, or with a speed of 0, it jumps. Main thread.
class InertialSlider : public Platform::Slider {
public:
    float animationSpeed = 1;
    float valueStep = 0.05f;

    // Move the value by valueStep, gliding and telling.
    void IncreaseValue() { SetValue(Value() + valueStep); }
    void DecreaseValue() { SetValue(Value() - valueStep); }
    void SetValueWithoutCallback(float value) { Set(value, Platform::Notification::Suppress); }
    // Where the running glide ends.
    float TargetValue() const { return _targetValue; }

protected:
    void Set(float value, Platform::Notification notification) override;

private:
    Platform::Task<> Glide(Platform::Notification notification);

    float _oldValue = 0;
    float _targetValue = 0;
    Platform::Routine _glide;
};
