#pragma once

#include "platform/base/Task.h"
#include "platform/render/Colour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "theme/ThemeBaseElement.h"

// The reticle's image in the theme's selection colour (at half alpha when resting). While the gaze pointer's
// emulated click is pressed it snaps to the pulse colour and scale, then eases back over 1 / `speed` seconds of
// scaled time. Main thread.
class AnimatedGazeReticle : public ThemeBaseElement {
public:
    // Set in the scene.
    Platform::Ref<Platform::Image> targetImage;
    float normalScale = 1;
    float pulseScale = 1.5f;
    Platform::Colour normalColor{1, 1, 1, 0.5f};
    Platform::Colour pulseColor{1, 1, 1, 1};
    float speed = 1;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void ApplyTheme(const ColorTheme& theme) override;

private:
    void SetLook(Platform::Colour colour, float scale);
    Platform::Task<> Pulse(Platform::Colour colour, float scale);
};
