#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <string_view>

// Tracks where the gaze pointer or the mouse hovers along a bar while it is over it. Under the gaze the bar is
// tagged as selectable while the gaze rests or moves slowly along it, so that a glance across it does not
// seek. Main thread.
class GazableSlider : public Platform::Component,
                      public Platform::IPointerEnterHandler,
                      public Platform::IPointerExitHandler {
public:
    static constexpr std::string_view SelectableTag = "SelectableByView";
    static constexpr std::string_view PlainTag = "Untagged";

    // The highest hover speed, in bar widths per second of scaled time, at which the bar stays selectable.
    float motionSense = 0.05f;
    // Set in the scene: the bar.
    Platform::Ref<Platform::RectTransform> targetRect;
    // Set in the scene while the VR gaze pointer exists: where it points, in world space. Without it the mouse
    // is tracked.
    std::function<std::optional<Platform::Vec3>()> gazePoint;

    bool IsInFocus() const { return isInFocus; }
    // 0 at the bar's left edge, 1 at its right edge; under the gaze it may lie outside.
    float HoverValue() const { return hoverValue; }

    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void OnDisable() override { isInFocus = false; }
    void LateUpdate() override;

    bool isInFocus = false;
    float prevValue = 0;
    float hoverValue = 0;
    // The hovered point in the bar's own space; the mouse updates only its x.
    Platform::Vec3 localPosition{0};

private:
    void TrackGaze(Platform::RectTransform& bar, Platform::Vec3 worldPoint);
    void TrackMouse(Platform::RectTransform& bar);
    static void TagTree(Platform::GameObject& object, std::string_view tag);
};
