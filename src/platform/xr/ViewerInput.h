#pragma once

#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/xr/ViewerControls.h"

#include <optional>
#include <vector>

namespace Platform {

// What the wearer does with the viewer in one frame. The close and settings buttons are presses on their corners
// (Escape, or Back, is close too). Any other press, by a finger or a mouse click, is the trigger; it also goes on
// as a touch to whatever handles the gaze's presses. A trigger press that has lasted 3 s counts as held, once.
// Stepped once a frame after the input is applied; main thread.
class ViewerInput {
public:
    static constexpr double HoldSeconds = 3;
    // The touch id a mouse click is given when it goes on as a touch.
    static constexpr int MouseTouchId = 1000;

    // `nowSeconds` is the frame's unscaled time.
    void Step(const Input& input, const ViewerControls& controls, double nowSeconds);

    bool ClosePressed() const { return _closePressed; }
    // The close press was taken by something else (cancelling a scan), so it closes nothing more.
    void ConsumeClose() { _closePressed = false; }
    bool SettingsPressed() const { return _settingsPressed; }
    bool TriggerDown() const { return _triggerDown; }
    bool TriggerUp() const { return _triggerUp; }
    bool TriggerPressed() const { return _pressStarted.has_value(); }
    // True only in the frame in which the press reached HoldSeconds.
    bool TriggerHeld() const { return _triggerHeld; }
    // The trigger's touches of this frame, as Input reports touches (a click as one with MouseTouchId).
    const std::vector<Touch>& TriggerTouches() const { return _touches; }

private:
    enum class Source { None, Finger, Mouse };

    bool _closePressed = false, _settingsPressed = false;
    bool _triggerDown = false, _triggerUp = false, _triggerHeld = false, _holdReported = false;
    std::optional<double> _pressStarted;
    Source _source = Source::None;
    int _fingerId = -1;
    std::vector<int> _buttonFingers; // fingers that landed on a button, never the trigger
    Vec2 _mouseStart{0};
    std::vector<Touch> _touches;
};

} // namespace Platform
