/*
 * Each frame, copies the bar's held or frozen state to the preview's visibility, then moves the
 * preview along the track.
 */
#include "views/timeline/SeekPreviewPlacement.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

void SeekPreviewPlacement::LateUpdate() {
    Timeline* bar = timeline.Get();
    Platform::RectTransform* box = preview.Get();
    if (!bar || !box) return;
    const bool shown = bar->IsDragging() || bar->IsFrozen();
    box->Object().SetActive(shown);
    const auto* track = bar->Object().GetComponent<Platform::RectTransform>();
    if (!shown || !track) return;
    // The box's centre follows the handle but stops half a box short of either end.
    const float width = track->LocalRect().width, half = box->Size().x / 2;
    // On a track of 400 a box of 100 keeps its centre within 50 to 350. A box wider than the track
    // would cross the bounds, which std::clamp forbids; width / 2 makes both 200 and centres it.
    const float centre =
        std::clamp(bar->NormalizedValue() * width, std::min(half, width / 2), std::max(width - half, width / 2));
    const Platform::Vec2 position = box->AnchoredPosition();
    if (position.x != centre) box->SetAnchoredPosition({centre, position.y});
}
