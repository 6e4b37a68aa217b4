/*
 * Sorts each frame's presses into button presses and one trigger. The flags and touches are
 * rebuilt in every step, while the trigger's source, its start time and the fingers on buttons
 * carry over. Fingers are handled before the mouse, so a finger that begins in the same frame
 * takes the trigger first.
 */
#include "platform/xr/ViewerInput.h"

#include <algorithm>

namespace Platform {

void ViewerInput::Step(const Input& input, const ViewerControls& controls, double nowSeconds) {
    _closePressed = input.ButtonDown("Cancel");
    _settingsPressed = _triggerDown = _triggerUp = _triggerHeld = false;
    _touches.clear();

    const auto pressAt = [&](Vec2 position) {
        if (controls.CloseButton().Contains(position)) _closePressed = true;
        if (controls.SettingsButton().Contains(position)) _settingsPressed = true;
        return controls.OnButton(position);
    };
    for (const Touch& touch : input.Touches()) {
        // A finger that lands on a button is remembered until it ends, so sliding off the button
        // neither starts the trigger nor passes the finger on as a touch.
        if (touch.phase == TouchPhase::Began && pressAt(touch.position)) _buttonFingers.push_back(touch.id);
        const bool onButton = std::ranges::find(_buttonFingers, touch.id) != _buttonFingers.end();
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (onButton) {
            if (ended) std::erase(_buttonFingers, touch.id);
            continue;
        }
        _touches.push_back(touch);
        // Only one finger owns the trigger. Further fingers still go on as touches, but their
        // release does not end the press.
        if (touch.phase == TouchPhase::Began && _source == Source::None) {
            _source = Source::Finger;
            _fingerId = touch.id;
            _pressStarted = nowSeconds;
            _triggerDown = true;
        } else if (ended && _source == Source::Finger && touch.id == _fingerId) {
            _source = Source::None;
            _triggerUp = true;
        }
    }

    if (input.MousePresent()) {
        const Vec2 position = input.MousePosition();
        const bool down = input.MouseButtonDown(MouseButton::Primary), up = input.MouseButtonUp(MouseButton::Primary);
        // pressAt comes before the source check, so a click on a button counts even while a finger
        // holds the trigger.
        if (down && !pressAt(position) && _source == Source::None) {
            _source = Source::Mouse;
            _pressStarted = nowSeconds;
            _mouseStart = position;
            _triggerDown = true;
        }
        if (_source == Source::Mouse) {
            Touch touch{
                .id = MouseTouchId, .position = position, .startPosition = _mouseStart, .beganSeconds = *_pressStarted};
            touch.phase = _triggerDown ? TouchPhase::Began : up ? TouchPhase::Ended : TouchPhase::Stationary;
            _touches.push_back(touch);
            if (up) {
                _source = Source::None;
                _triggerUp = true;
            }
        }
    }

    if (_triggerUp) {
        _pressStarted.reset();
        _holdReported = false;
    } else if (_pressStarted && !_holdReported && nowSeconds - *_pressStarted >= HoldSeconds) {
        _triggerHeld = true;
        _holdReported = true;
    }
}

} // namespace Platform
