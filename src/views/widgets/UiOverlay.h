#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Talvo::Library {

// Fades a canvas group in and out over `fadeDuration` seconds of unscaled time. Showing makes it take input at
// once; hiding keeps it taking input until it has faded out. A new Show or Hide goes on from the current alpha.
// Main thread.
class UiOverlay : public Platform::Component {
public:
    explicit UiOverlay(Platform::Ref<Platform::CanvasGroup> canvasGroup, float fadeDuration = 0.25f);

    void Show();
    void Hide();
    bool IsHidden() const { return _hidden; }

protected:
    void Update() override;

private:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    float fadeDuration;
    float targetAlpha = 0;
    bool isFading = false;
    bool _hidden = false;
};

} // namespace Talvo::Library
