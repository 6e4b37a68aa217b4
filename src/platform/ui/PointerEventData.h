#pragma once

#include "platform/input/InputEvent.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

#include <string>
#include <vector>

namespace Platform {

// One pointer as the input modules follow it from frame to frame: a mouse button or a finger (or, in a
// subclass, a gaze ray). Positions are framebuffer pixels from the bottom-left corner, y up; times are unscaled
// seconds. The objects are weak handles, empty once their object is gone. The module that owns it resets the
// used flag each step. Main thread.
class PointerEventData : public BaseEventData {
public:
    // The ids of the mouse's buttons; touches use their finger's id (0 and up).
    static constexpr int MouseLeftId = -1;
    static constexpr int MouseRightId = -2;
    static constexpr int MouseMiddleId = -3;

    using BaseEventData::BaseEventData;

    int pointerId = MouseLeftId;
    MouseButton button = MouseButton::Primary;
    Vec2 position{0};
    // Movement since the previous step, in pixels.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    // Wheel steps this step; y positive away from the user.
    Vec2 scrollDelta{0};
    // 1 for a single click, 2 for the second quick press on the same object, and so on.
    int clickCount = 0;
    double clickTime = 0;
    // Set on press; cleared when a drag takes over, so that the release clicks only when nothing dragged.
    bool eligibleForClick = false;
    bool dragging = false;
    // Whether a drag waits until the pointer moved the event system's drag threshold; a slider's handle drops
    // it so that it follows at once.
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;    // the object it hovers
    Ref<GameObject> rawPointerPress; // the object under it at the press, handler or not
    Ref<GameObject> pointerDrag;     // the object that takes its drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Everything it hovers, from the entered object up to the canvas: each got an enter and will get an exit.
    std::vector<Ref<GameObject>> hovered;

    // The object that took the press; setting it keeps the previous one as the last press.
    GameObject* PointerPress() const { return _pointerPress.Get(); }
    GameObject* LastPointerPress() const { return _lastPointerPress.Get(); }
    void SetPointerPress(GameObject* object);

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }

    // A debug description, a line a field.
    virtual std::string ToString() const;

private:
    Ref<GameObject> _pointerPress;
    Ref<GameObject> _lastPointerPress;
};

// A handle to an object that may be null, for the event data's weak fields.
Ref<GameObject> RefTo(GameObject* object);

} // namespace Platform
