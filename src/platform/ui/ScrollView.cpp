#include "platform/ui/ScrollView.h"

#include "platform/scene/Time.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectQueries.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Below this speed a coasting list has stopped.
constexpr float StopSpeed = 1;
// Seconds in which stretched content springs mostly back.
constexpr float Elasticity = 0.1f;
// The share of a fling's speed left after one second.
constexpr float DecelerationRate = 0.135f;
// Units a wheel step scrolls.
constexpr float ScrollSensitivity = 40;

// How far content dragged `beyond` past its end shows: less and less the further it goes, never more than the
// view, so that an end feels like a rubber band.
float Rubber(float beyond, float viewSize) {
    if (viewSize <= 0) return 0;
    const float shown = (1 - 1 / (std::abs(beyond) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(shown, beyond);
}

// Moves `current` toward `target` as a critically damped spring that settles in about `smoothTime`; `speed`
// carries the spring's velocity from step to step.
float SpringToward(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * deltaTime;
    speed = (speed - omega * pull) * decay;
    const float next = target + (change + pull) * decay;
    if (std::abs(next - target) < 0.01f) {
        speed = 0;
        return target;
    }
    return next;
}

} // namespace

RectTransform* ScrollView::Content() const { return _content.Get(); }
void ScrollView::SetContent(Ref<RectTransform> content) { _content = std::move(content); }
RectTransform* ScrollView::Viewport() const { return GetComponent<RectTransform>(); }

void ScrollView::SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar) {
    const int index = AxisIndex(axis);
    _scrollbars[index] = std::move(scrollbar);
    Scrollbar* bar = _scrollbars[index].Get();
    if (!bar) return;
    // Weak: the bar may outlive the view.
    std::weak_ptr<Component> weak = weak_from_this();
    bar->onValueChanged.Add(weak, [this, index](float value) {
        Vec2 position = NormalizedPosition();
        position[index] = value;
        SetNormalizedPosition(position);
    });
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    const Rect content = ContentBounds(), view = ViewBounds();
    const Vec2 position = NormalizedPosition();
    for (int index = 0; index < 2; ++index) {
        Scrollbar* bar = _scrollbars[index].Get();
        if (!bar) continue;
        const float contentSize = index == 0 ? content.width : content.height;
        const float viewSize = index == 0 ? view.width : view.height;
        bar->SetHandleSize(contentSize > 0 ? viewSize / contentSize : 1);
        bar->SetValue(position[index], Notification::Suppress);
    }
}

bool ScrollView::Scrolls(int axis) const {
    return _axes == ScrollAxes::Both || (axis == 0 ? _axes == ScrollAxes::Horizontal : _axes == ScrollAxes::Vertical);
}

Rect ScrollView::ViewBounds() const {
    const RectTransform* viewport = Viewport();
    return viewport ? viewport->LocalRect() : Rect{};
}

Rect ScrollView::ContentBounds(Vec2 shift) const {
    const RectTransform* content = Content();
    if (!content) return {};
    const Rect own = content->LocalRect();
    const Vec2 pivot = content->LocalPivotPosition() + shift;
    return {pivot.x + own.x, pivot.y + own.y, own.width, own.height};
}

Vec2 ScrollView::CalculateOffset(Vec2 shift) const {
    Vec2 offset(0);
    if (!Content()) return offset;
    const Rect content = ContentBounds(shift), view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float contentMin = axis == 0 ? content.x : content.y;
        const float contentSize = axis == 0 ? content.width : content.height;
        const float viewMin = axis == 0 ? view.x : view.y;
        const float viewSize = axis == 0 ? view.width : view.height;
        const float contentMax = contentMin + contentSize, viewMax = viewMin + viewSize;
        if (contentSize < viewSize)
            // Short content keeps to the start of reading: the left edge, or the top one.
            offset[axis] = axis == 0 ? viewMin - contentMin : viewMax - contentMax;
        else if (contentMin > viewMin)
            offset[axis] = viewMin - contentMin;
        else if (contentMax < viewMax)
            offset[axis] = viewMax - contentMax;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vec2 current = content->AnchoredPosition();
    if (!Scrolls(0)) position.x = current.x;
    if (!Scrolls(1)) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect content = ContentBounds(), view = ViewBounds();
    Vec2 position(0);
    if (content.width > view.width) position.x = (view.x - content.x) / (content.width - view.width);
    if (content.height > view.height) position.y = (view.y - content.y) / (content.height - view.height);
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Rect bounds = ContentBounds(), view = ViewBounds();
    Vec2 target = content->AnchoredPosition();
    if (bounds.width > view.width) target.x += (view.x - position.x * (bounds.width - view.width)) - bounds.x;
    if (bounds.height > view.height) target.y += (view.y - position.y * (bounds.height - view.height)) - bounds.y;
    _velocity = Vec2(0);
    SetContentPosition(target);
}

const Camera* ScrollView::EventCamera(const PointerEventData& data) const {
    if (const BaseRaycaster* raycaster = data.pointerPressRaycast.raycaster.Get()) return raycaster->EventCamera();
    const Canvas* canvas = Canvas::Of(Object());
    return canvas ? canvas->EventCamera() : nullptr;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& data) {
    // A finger on a coasting list stops it, as on a phone.
    if (data.button == MouseButton::Primary) _velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (data.button != MouseButton::Primary || !IsActiveAndEnabled() || !Content() || !Viewport()) return;
    // From the press, not from where the threshold was crossed, so that the content stays under the finger.
    const auto local = RectQueries::ScreenPointToLocalPoint(*Viewport(), data.pressPosition, EventCamera(data));
    if (!local) return;
    _pointerStart = *local;
    _contentStart = Content()->AnchoredPosition();
    _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != MouseButton::Primary || !IsActiveAndEnabled() || !Content()) return;
    const auto local = RectQueries::ScreenPointToLocalPoint(*Viewport(), data.position, EventCamera(data));
    if (!local) return;
    Vec2 position = _contentStart + (*local - _pointerStart);
    const Vec2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    position += offset;
    const Rect view = ViewBounds();
    if (offset.x != 0) position.x -= Rubber(offset.x, view.width);
    if (offset.y != 0) position.y -= Rubber(offset.y, view.height);
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& data) {
    if (data.button == MouseButton::Primary) _dragging = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content()) return;
    Vec2 steps = data.scrollDelta;
    // A wheel that only turns one way scrolls a list that only goes the other.
    if (_axes == ScrollAxes::Vertical && std::abs(steps.x) > std::abs(steps.y)) steps = {0, steps.x};
    if (_axes == ScrollAxes::Horizontal && std::abs(steps.y) > std::abs(steps.x)) steps = {-steps.y, 0};
    // Turning the wheel away shows what lies above: the content moves down, and likewise to the right.
    Vec2 position = Content()->AnchoredPosition() + Vec2(-steps.x, -steps.y) * ScrollSensitivity;
    position += CalculateOffset(position - Content()->AnchoredPosition());
    _velocity = Vec2(0);
    SetContentPosition(position);
    data.Use();
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime <= 0) return;
    const Vec2 current = content->AnchoredPosition();
    const Vec2 offset = CalculateOffset(Vec2(0));

    if (!_dragging && (offset != Vec2(0) || _velocity != Vec2(0))) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] =
                    SpringToward(current[axis], current[axis] + offset[axis], speed, Elasticity, deltaTime);
                _velocity[axis] = speed;
            } else {
                _velocity[axis] *= std::pow(DecelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < StopSpeed) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * deltaTime;
            }
        }
        SetContentPosition(position);
    }

    if (_dragging) {
        // The speed of the last moments of the drag, which a release turns into a fling.
        const Vec2 recent = (current - _previousPosition) / deltaTime;
        _velocity = glm::mix(_velocity, recent, std::min(1.0f, deltaTime * 10));
    }
    _previousPosition = content->AnchoredPosition();
    // The content's size may have changed in the last layout.
    UpdateScrollbars();
}

} // namespace Platform
