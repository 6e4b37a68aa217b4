/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle. A
 * press or drag becomes a fraction of the track in UpdateDrag, then a value in SetNormalizedValue,
 * while arrow keys step the value directly; both end in the virtual Set. Set clamps, drops a value
 * equal to the present one, redraws, then tells the listeners. OnPointerDown sets the grab offset
 * that UpdateDrag subtracts, so it has to run before a drag.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectQueries.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// A step of the arrow keys, as a fraction of the range (whole numbers step by one).
constexpr float KeyStep = 0.1f;

} // namespace

RectTransform* Slider::FillRect() const { return _fillRect.Get(); }
RectTransform* Slider::HandleRect() const { return _handleRect.Get(); }

void Slider::SetFillRect(Ref<RectTransform> rect) {
    _fillRect = std::move(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    _handleRect = std::move(rect);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A range that runs downwards works: from 10 to 0, the
    // value 7 gives -3 / -10 = 0.3.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(_minValue + (_maxValue - _minValue) * fraction); }

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Brings the old value into the new range, telling listeners if that changes it. Set returns
    // before drawing when the value still fits, yet its fraction may differ: 5 is half of 0 to 10
    // but a quarter of 0 to 20. Hence the separate UpdateVisuals.
    Set(_value, Notification::Send);
    UpdateVisuals();
}

void Slider::SetValues(SliderValues values) {
    _values = values;
    Set(_value, Notification::Send);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

bool Slider::Horizontal() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const {
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _values == SliderValues::WholeNumbers ? std::round(value) : value;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value into range without telling listeners. The redraw that follows is needed
    // because Set skips its own when the value is already right.
    Set(_value, Notification::Suppress);
    UpdateVisuals();
}

void Slider::Set(float value, Notification notification) {
    value = Clamped(value);
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    if (notification == Notification::Send) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    if (RectTransform* fill = _fillRect.Get()) {
        // The fill covers the whole track across the axis and stretches along it from the start
        // edge: at 0.3 it spans 0 to 0.3, or 0.7 to 1 when reversed.
        Vec2 min(0), max(1);
        if (Reversed())
            min[axis] = 1 - fraction;
        else
            max[axis] = fraction;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vec2 min(0), max(1);
        // Both anchors meet at one point along the axis, so the handle moves there without being
        // stretched; across the axis they span the track.
        min[axis] = max[axis] = Reversed() ? 1 - fraction : fraction;
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::TrackRect() const {
    if (RectTransform* handle = _handleRect.Get(); handle && handle->ParentRect()) return handle->ParentRect();
    if (RectTransform* fill = _fillRect.Get(); fill && fill->ParentRect()) return fill->ParentRect();
    return GetComponent<RectTransform>();
}

const Camera* Slider::PressCamera(const PointerEventData& data) {
    if (const BaseRaycaster* raycaster = data.pointerPressRaycast.raycaster.Get()) return raycaster->EventCamera();
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    const RectTransform* track = TrackRect();
    if (!track) return;
    const auto local = RectQueries::ScreenPointToLocalPoint(*track, data.position, PressCamera(data));
    if (!local) return;
    const Rect rect = track->LocalRect();
    const int axis = Horizontal() ? 0 : 1;
    const float start = axis == 0 ? rect.x : rect.y;
    const float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0) return;
    // Taking off the grab offset turns the pointer's place into the handle's. On a track from -100
    // with length 200, a pointer at 50 that grabbed 10 past the centre gives (50 - 10 + 100) / 200
    // = 0.7, or 0.3 when reversed.
    float fraction = std::clamp(((*local)[axis] - _grabOffset[axis] - start) / length, 0.0f, 1.0f);
    if (Reversed()) fraction = 1 - fraction;
    SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (data.button != MouseButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(data);
    // Cleared first, so a press beside the handle does not inherit the offset of an earlier grab.
    _grabOffset = Vec2(0);
    const Camera* camera = PressCamera(data);
    const RectTransform* handle = _handleRect.Get();
    const RectTransform* track = TrackRect();
    if (handle && track && RectQueries::ContainsScreenPoint(*handle, data.position, camera)) {
        // Grabbed on the handle: it keeps its place under the pointer rather than centring on it.
        const auto onTrack = RectQueries::ScreenPointToLocalPoint(*track, data.position, camera);
        if (onTrack) {
            const Rect rect = track->LocalRect();
            // AnchorMin is enough along the slider's axis, where UpdateVisuals makes both anchors
            // equal. Across it they differ, so that component is zeroed below.
            const Vec2 handleCentre =
                Vec2(rect.x, rect.y) + Vec2(rect.width, rect.height) * handle->AnchorMin() + handle->AnchoredPosition();
            _grabOffset = *onTrack - handleCentre;
            if (Horizontal())
                _grabOffset.y = 0;
            else
                _grabOffset.x = 0;
        }
        // A press on the handle leaves the value alone; it changes once a drag moves the pointer.
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != MouseButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // The handle follows the finger from the first pixel.
    data.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& data) {
    // A slider that cannot be changed still lets the arrow keys move the selection away from it.
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    // Over a continuous range of 0 to 50 a key press moves the value by 5.
    const float step = _values == SliderValues::WholeNumbers ? 1.0f : (_maxValue - _minValue) * KeyStep;
    const bool along = Horizontal()
                           ? (data.moveDirection == MoveDirection::Left || data.moveDirection == MoveDirection::Right)
                           : (data.moveDirection == MoveDirection::Up || data.moveDirection == MoveDirection::Down);
    if (!along) {
        Selectable::OnMove(data);
        return;
    }
    const bool forward = data.moveDirection == MoveDirection::Right || data.moveDirection == MoveDirection::Up;
    // On a reversed slider the sign flips, so Right lowers a RightToLeft value and the handle
    // still moves right. The event is used even at the end of the range, where the value stays
    // put, and is not passed on to navigation.
    SetValue(_value + ((forward != Reversed()) ? step : -step));
    data.Use();
}

} // namespace Platform
