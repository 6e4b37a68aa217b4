/*
 * Runs the dwell as one coroutine, started by enabling and stopped by disabling, so the object's
 * active state is its switch. Reset replaces a running fill with a new one, and completion raises
 * both events before the ring puts itself away.
 */
#include "viewing/vr/RadialSelectorUI.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Wait.h"

#include <algorithm>
#include <limits>

void RadialSelectorUI::Awake() {
    ThemeBaseElement::Awake();
    _transform = &GetTransform();
}

void RadialSelectorUI::OnEnable() { StartRoutine(FillRoutine()); }

void RadialSelectorUI::OnDisable() { StopAllRoutines(); }

void RadialSelectorUI::Reset() {
    // Without this, two fills would add to the same image at once.
    StopAllRoutines();
    if (IsActiveAndEnabled()) StartRoutine(FillRoutine());
}

void RadialSelectorUI::SetScale(float scale) {
    if (_transform) _transform->SetLocalScale(Platform::Vec3(scale));
}

void RadialSelectorUI::ApplyTheme(const ColorTheme& theme) {
    const Platform::Colour colour = theme.selectionColor;
    if (auto* fill = fillImage.Get()) fill->SetColour(colour);
    if (auto* back = backImage.Get()) back->SetColour({colour.x, colour.y, colour.z, 0.25f});
}

Platform::Task<> RadialSelectorUI::FillRoutine() {
    if (auto* fill = fillImage.Get()) fill->SetFillAmount(0);
    co_await Platform::Seconds(delayTime);
    while (true) {
        auto* fill = fillImage.Get();
        if (!fill || fill->FillAmount() >= 1) break;
        // A zero fill time fills at once rather than dividing by zero.
        const float step = fillTime > 0 ? Platform::Time::DeltaTime() / fillTime : 1.0f;
        // With a fillTime of 2 and frames of 0.02 s, each step adds 0.01, so the fill takes about
        // 100 frames.
        fill->SetFillAmount(fill->FillAmount() + std::clamp(step, 0.0f, 1.0f));
        co_await Platform::NextFrame();
    }
    OnFinishFill.Invoke();
    OnFinishFillEvent.Invoke();
    if (afterFillDelayTime > std::numeric_limits<float>::min()) co_await Platform::Seconds(afterFillDelayTime);
    // Deactivating comes last, since OnDisable stops this very routine.
    Object().SetActive(false);
}
