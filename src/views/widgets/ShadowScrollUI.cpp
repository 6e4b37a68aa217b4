/*
 * Scrolls a view while one of two hints is held and decides in each late update which hints show.
 * The press and release methods only set flags; LateUpdate reads them, moves the normalized
 * position, where 1 is the top and 0 the bottom, and then switches the hints from the new
 * position.
 */
#include "views/widgets/ShadowScrollUI.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

ShadowScrollUI::ShadowScrollUI(Platform::Ref<Platform::ScrollView> scroll, Platform::Ref<Platform::GameObject> up,
                               Platform::Ref<Platform::GameObject> down)
    : scrollRect(std::move(scroll)), upScroll(std::move(up)), downScroll(std::move(down)) {
    if (!scrollRect || !upScroll || !downScroll)
        throw std::invalid_argument("The scroll hints need their scroll view and both hints");
}

void ShadowScrollUI::OnEnable() {
    // Each enabling starts at the top again, while the horizontal position is kept.
    if (auto* view = scrollRect.Get()) view->SetNormalizedPosition({view->NormalizedPosition().x, 1});
}

float ShadowScrollUI::GetHeight(const Platform::RectTransform* rect) {
    if (!rect) return 0;
    const auto corners = rect->WorldCorners();
    const Platform::Transform& transform = rect->GetTransform();
    // The extremes start inverted so that the first corner replaces both, and the result does not
    // depend on the order of the corners.
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    for (const Platform::Vec3& corner : corners) {
        const float y = transform.InverseTransformPoint(corner).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    return highest - lowest;
}

void ShadowScrollUI::LateUpdate() {
    auto* view = scrollRect.Get();
    auto* up = upScroll.Get();
    auto* down = downScroll.Get();
    if (!view || !up || !down) return;
    const float content = GetHeight(view->Content()), viewport = GetHeight(view->Viewport());
    // Content that fits leaves nothing to scroll, so both hints go; past this point the content
    // height is above zero and can be divided by.
    if (content <= viewport) {
        up->SetActive(false);
        down->SetActive(false);
        return;
    }
    float position = view->NormalizedPosition().y;
    const float step = viewport / content * Platform::Time::DeltaTime();
    if (bScrollUp) position = std::clamp(position + step, 0.0f, 1.0f);
    if (bScrollDown) position = std::clamp(position - step, 0.0f, 1.0f);
    if (bScrollUp || bScrollDown) view->SetNormalizedPosition({view->NormalizedPosition().x, position});
    // The tolerance hides a hint just before the exact end: at 0.995 the upper hint is off, at
    // 0.98 it is on.
    up->SetActive(std::abs(position - 1) >= 0.01f);
    down->SetActive(std::abs(position) >= 0.01f);
}
