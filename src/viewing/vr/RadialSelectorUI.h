#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "theme/ThemeBaseElement.h"

// The dwell ring: each time its object is activated it waits `delayTime`, fills its radial image over
// `fillTime`, reports completion, shows the full ring for `afterFillDelayTime` and deactivates its own object.
// All times are seconds of scaled time. Its colours are the theme's selection colour, the back at a quarter
// alpha. Main thread.
class RadialSelectorUI : public ThemeBaseElement {
public:
    // Raised when a fill completes; OnFinishFillEvent right after, for listeners bound in the scene.
    Platform::Event<> OnFinishFill;
    Platform::Event<> OnFinishFillEvent;

    // Set in the scene.
    Platform::Ref<Platform::Image> fillImage;
    Platform::Ref<Platform::Image> backImage;
    float delayTime = 0.5f;
    float fillTime = 2.0f;
    float afterFillDelayTime = 0.1f;

    // Starts the fill again from zero, after the delay. The caller activates the ring first.
    void Reset();
    // The ring's uniform local scale; nothing before the ring was created.
    void SetScale(float scale);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyTheme(const ColorTheme& theme) override;

private:
    Platform::Task<> FillRoutine();

    Platform::Transform* _transform = nullptr;
};
