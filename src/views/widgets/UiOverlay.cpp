#include "views/widgets/UiOverlay.h"

#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Talvo::Library {

UiOverlay::UiOverlay(Platform::Ref<Platform::CanvasGroup> group, float duration)
    : canvasGroup(std::move(group)), fadeDuration(duration) {
    if (!canvasGroup) throw std::invalid_argument("An overlay needs its canvas group");
}

void UiOverlay::Show() {
    _hidden = false;
    if (auto* group = canvasGroup.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    targetAlpha = 1;
    isFading = true;
}

void UiOverlay::Hide() {
    targetAlpha = 0;
    isFading = true;
    _hidden = true;
}

void UiOverlay::Update() {
    auto* group = canvasGroup.Get();
    if (!isFading || !group) return;
    // A zero duration (or one that is no number) fades at once.
    const float step =
        fadeDuration > 0 ? Platform::Time::UnscaledDeltaTime() / fadeDuration : std::numeric_limits<float>::infinity();
    float alpha = group->Alpha();
    alpha = std::abs(targetAlpha - alpha) <= step ? targetAlpha : alpha + std::copysign(step, targetAlpha - alpha);
    const float tolerance = std::max(0.000001f * std::max(std::abs(alpha), std::abs(targetAlpha)),
                                     8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(targetAlpha - alpha) < tolerance) {
        isFading = false;
        alpha = targetAlpha;
        if (targetAlpha == 0) {
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    }
    group->SetAlpha(alpha);
}

} // namespace Talvo::Library
