#pragma once

#include "platform/ui/PointerInputModule.h"

#include <string>

namespace Platform {

// The module of the phone and desktop screen: fingers when any are down, else the mouse (hover, three buttons
// and the wheel), and navigation from the named axes and buttons: update-selected every step, then, unless
// the selection used it, move (repeating while held: first after RepeatDelay, then InputActionsPerSecond a
// second), submit and cancel; with nothing selected, the first step of the keys selects the event system's
// first selected object. It yields to another module (the VR one) when that is enabled in its place.
// Main thread.
class TouchInputModule : public PointerInputModule {
public:
    void Process() override;
    void UpdateModule() override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;

protected:
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    void ProcessMouseEvent();
    void ProcessTouchEvents();

private:
    std::string _horizontalAxis = "Horizontal";
    std::string _verticalAxis = "Vertical";
    std::string _submitButton = "Submit";
    std::string _cancelButton = "Cancel";
    float _inputActionsPerSecond = 10;
    float _repeatDelay = 0.5f; // seconds a held direction waits before it repeats
    double _nextAction = 0;
    int _consecutiveMoves = 0;
    Vec2 _lastMoveVector{0};
    Vec2 _mousePosition{0};
    Vec2 _lastMousePosition{0};
};

} // namespace Platform
