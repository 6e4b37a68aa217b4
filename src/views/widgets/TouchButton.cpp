/*
 * Turns pointer events into a highlight, a tooltip and a delayed click action. Presses and
 * releases go through SetTouch, which works on the highlight's canvas group when Awake found one
 * and otherwise switches the highlight object itself. One routine handle stands for the running
 * fade, so a new press or fade stops the earlier one before it touches the alpha.
 */
#include "views/widgets/TouchButton.h"

#include "platform/scene/Time.h"
#include "platform/scene/Wait.h"

#include <algorithm>

namespace UI {

Platform::Ref<Platform::CanvasGroup> FindCanvasGroup(const Platform::Ref<Platform::GameObject>& object) {
    Platform::GameObject* found = object.Get();
    if (!found) return {};
    return found->GetComponentShared<Platform::CanvasGroup>();
}

void SetActiveIfSet(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* found = object.Get()) found->SetActive(active);
}

void TouchButton::Awake() {
    touchCanvasGroup = FindCanvasGroup(touchObject);
    if (Platform::CanvasGroup* group = touchCanvasGroup.Get()) group->SetAlpha(0);
    SetSelected(false);
}

// Puts out a highlight and tooltip that were still showing when the button was disabled in the
// middle of a touch.
void TouchButton::OnEnable() { SetTouch(false); }

void TouchButton::SetSelected(bool value) { SetActiveIfSet(selectedObject, value); }

// No earlier wait is stopped, so two clicks 0.1 seconds apart run the action twice.
void TouchButton::OnPointerClick(Platform::PointerEventData&) { StartRoutine(ClickRoutine()); }

void TouchButton::OnPointerDown(Platform::PointerEventData&) { SetTouch(true); }

void TouchButton::OnPointerUp(Platform::PointerEventData&) { SetTouch(false); }

void TouchButton::SetTouch(bool value) {
    if (Platform::CanvasGroup* group = touchCanvasGroup.Get()) {
        if (value) {
            // A fade still running would overwrite the alpha set next.
            StopFade();
            group->SetAlpha(HoverAlpha);
        } else {
            StartFade(touchCanvasGroup, 0);
        }
    } else {
        SetActiveIfSet(touchObject, value);
    }
    SetActiveIfSet(tooltipObject, value);
}

void TouchButton::StopFade() {
    touchAnimationCoroutine.Stop();
    touchAnimationCoroutine = {};
}

void TouchButton::StartFade(Platform::Ref<Platform::CanvasGroup> group, float targetAlpha) {
    StopFade();
    // A disabled button runs no routines; its highlight simply takes the end value.
    if (!IsActiveAndEnabled()) {
        if (Platform::CanvasGroup* target = group.Get()) target->SetAlpha(targetAlpha);
        return;
    }
    touchAnimationCoroutine = StartRoutine(AnimateCanvasGroup(std::move(group), targetAlpha, FadeDuration));
}

Platform::Task<> TouchButton::AnimateCanvasGroup(Platform::Ref<Platform::CanvasGroup> group, float targetAlpha,
                                                 float duration) {
    Platform::CanvasGroup* target = group.Get();
    if (!target) co_return;
    const float start = target->Alpha();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Platform::Time::DeltaTime();
        // The group can go away between frames, so it is looked up again after each wait instead
        // of keeping the old pointer.
        target = group.Get();
        if (!target) co_return;
        // Fading from 0.2 to 0 over 0.2 seconds, an elapsed 0.1 gives an alpha of 0.1; the clamp
        // keeps a long frame from overshooting the target.
        target->SetAlpha(start + (targetAlpha - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await Platform::NextFrame();
    }
    target = group.Get();
    if (target) target->SetAlpha(targetAlpha);
    touchAnimationCoroutine = {};
}

Platform::Task<> TouchButton::ClickRoutine() {
    co_await Platform::Seconds(ClickDelay);
    OnClick.Invoke();
}

} // namespace UI
