/*
 * Turns a pointing position into a fraction along a bar, once a frame. Pointer enter and exit
 * switch the tracking on and off; a gaze point takes precedence and the mouse is the fallback.
 * Both paths write hoverValue and localPosition, but only the gaze path measures speed and tags
 * the bar.
 */
#include "views/timeline/GazableSlider.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectQueries.h"

#include <algorithm>
#include <cmath>
#include <string>

void GazableSlider::OnPointerEnter(Platform::PointerEventData&) { isInFocus = true; }

void GazableSlider::OnPointerExit(Platform::PointerEventData&) { isInFocus = false; }

void GazableSlider::LateUpdate() {
    Platform::RectTransform* bar = targetRect.Get();
    // Off the bar the last hover value is kept, not reset.
    if (!isInFocus || !bar) return;
    if (auto point = gazePoint ? gazePoint() : std::nullopt)
        TrackGaze(*bar, *point);
    else
        TrackMouse(*bar);
}

void GazableSlider::TrackGaze(Platform::RectTransform& bar, Platform::Vec3 worldPoint) {
    localPosition = bar.GetTransform().InverseTransformPoint(worldPoint);
    const Platform::Rect rect = bar.LocalRect();
    const float minX = rect.x, maxX = rect.x + rect.width;
    // With a left edge of -50 and a width of 200, a local x of 0 gives 0.25 and 170 gives 1.1.
    hoverValue = (localPosition.x - minX) / (maxX - minX);
    const float frameTime = Platform::Time::DeltaTime();
    // At 0.02 s a frame, a shift of 0.0005 is a speed of 0.025, within the default limit; a shift
    // of 0.01 gives 0.5 and is too fast. A zero frame time counts as rest.
    const float speed = frameTime > 0 ? std::abs(hoverValue - prevValue) / frameTime : 0;
    TagTree(bar.Object(), speed <= motionSense ? SelectableTag : PlainTag);
    prevValue = hoverValue;
}

void GazableSlider::TrackMouse(Platform::RectTransform& bar) {
    const Platform::Rect rect = bar.LocalRect();
    const Platform::Input* input = Platform::Input::Current();
    const Platform::Canvas* canvas = bar.GetCanvas();
    const Platform::Camera* camera =
        canvas && canvas->RenderMode() != Platform::CanvasRenderMode::ScreenSpace ? Platform::Camera::Main() : nullptr;
    const auto local =
        input ? Platform::RectQueries::ScreenPointToLocalPoint(bar, input->MousePosition(), camera) : std::nullopt;
    if (!local) {
        hoverValue = 0;
        localPosition.x = rect.x;
        return;
    }
    localPosition.x = local->x;
    // A zero width yields 0 instead of a division by zero. Only the fraction is clamped;
    // localPosition.x keeps the raw point.
    hoverValue = rect.width == 0 ? 0 : std::clamp((local->x - rect.x) / rect.width, 0.0f, 1.0f);
}

void GazableSlider::TagTree(Platform::GameObject& object, std::string_view tag) {
    object.SetTag(std::string(tag));
    for (const auto& child : object.Children()) TagTree(*child, tag);
}
