/*
 * Turns a value and a handle size into anchors on the handle, and pointer positions on the track
 * back into a value. The setters store their state, then call UpdateVisuals, the one place here
 * that writes the handle's rect. A press records where the handle was grabbed and later drags
 * subtract that offset, so OnDrag relies on an earlier OnPointerDown. Both directions of the sum
 * work in fractions of the track.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectQueries.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform {
namespace {

// Uses the raycaster hit by the press, not what lies under the pointer now, so one drag is
// measured through one camera throughout.
const Camera* PressCamera(const PointerEventData& data) {
    const BaseRaycaster* raycaster = data.pointerPressRaycast.raycaster.Get();
    return raycaster ? raycaster->EventCamera() : nullptr;
}

} // namespace

RectTransform* Scrollbar::HandleRect() const { return _handle.Get(); }

void Scrollbar::SetHandleRect(Ref<RectTransform> handle) {
    _handle = std::move(handle);
    UpdateVisuals();
}

// The new value is stored and drawn before listeners run. A listener that sets the same value
// again stops at the comparison, so the call does not recurse.
void Scrollbar::SetValue(float value, Notification notification) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    if (notification == Notification::Send) onValueChanged.Invoke(_value);
}

void Scrollbar::SetHandleSize(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction == _size) return;
    _size = fraction;
    UpdateVisuals();
}

void Scrollbar::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

bool Scrollbar::Horizontal() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Scrollbar::Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handle.Get();
    if (!handle) return;
    const int axis = Horizontal() ? 0 : 1;
    // The value spans the part of the track that the handle leaves free. Value 0.25 and size 0.2
    // start the handle at 0.2; reversed, it starts at 1 - 0.2 - 0.2 = 0.6 and ends at 0.8.
    float start = _value * (1 - _size);
    if (Reversed()) start = 1 - start - _size;
    Vec2 min(0), max(1);
    min[axis] = start;
    max[axis] = start + _size;
    handle->SetAnchors(min, max);
    handle->SetOffsetMin(Vec2(0));
    handle->SetOffsetMax(Vec2(0));
}

std::optional<float> Scrollbar::PointerFraction(const PointerEventData& data) const {
    const RectTransform* handle = _handle.Get();
    const RectTransform* track = handle ? handle->ParentRect() : nullptr;
    if (!track) return std::nullopt;
    const auto local = RectQueries::ScreenPointToLocalPoint(*track, data.position, PressCamera(data));
    if (!local) return std::nullopt;
    const Rect rect = track->LocalRect();
    const int axis = Horizontal() ? 0 : 1;
    const float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0) return std::nullopt;
    // Not clamped: a pointer past an end gives less than 0 or more than 1, and SetValue limits the
    // result later.
    const float fraction = ((*local)[axis] - (axis == 0 ? rect.x : rect.y)) / length;
    return Reversed() ? 1 - fraction : fraction;
}

void Scrollbar::MoveHandleTo(float handleStart) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (_size >= 1) return;
    SetValue(handleStart / (1 - _size));
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    if (data.button != MouseButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(data);
    const auto fraction = PointerFraction(data);
    if (!fraction) return;
    // Measured before any reversal; PointerFraction has already flipped its result, so one
    // comparison serves all four directions.
    const float handleStart = _value * (1 - _size);
    if (*fraction >= handleStart && *fraction < handleStart + _size) {
        _grabOffset = *fraction - handleStart;
        return;
    }
    // A press beside the handle brings its centre there, and a drag then carries it on from the centre.
    _grabOffset = _size / 2;
    MoveHandleTo(*fraction - _grabOffset);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != MouseButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (const auto fraction = PointerFraction(data)) MoveHandleTo(*fraction - _grabOffset);
}

} // namespace Platform
