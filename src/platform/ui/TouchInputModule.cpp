/*
 * Turns polled input into events for UI objects. UpdateModule tracks the mouse,
 * ShouldActivateModule reads the movement it recorded, and ActivateModule sets the starting
 * selection. Process serves the selected object first, with update, move, submit and cancel, and
 * then the pointers, either the touches or the mouse. The repeat timing of a held direction lives
 * in fields that persist between calls, so each step of navigation depends on what earlier ones
 * left there.
 */
#include "platform/ui/TouchInputModule.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventSystem.h"

#include <cmath>

namespace Platform {
namespace {

// An axis held this far counts as a step of navigation.
constexpr float MoveDeadZone = 0.6f;

} // namespace

void TouchInputModule::UpdateModule() {
    if (const Input* input = Input::Current()) {
        _lastMousePosition = _mousePosition;
        _mousePosition = input->MousePosition();
    }
}

bool TouchInputModule::ShouldActivateModule() const {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    const Input* input = Input::Current();
    if (!input) return false;
    // The movement between the last two UpdateModule calls, so any difference at all counts as a
    // wish to activate.
    const Vec2 moved = _mousePosition - _lastMousePosition;
    return input->ButtonDown(_submitButton) || input->ButtonDown(_cancelButton) ||
           input->AxisRaw(_horizontalAxis) != 0 || input->AxisRaw(_verticalAxis) != 0 || glm::dot(moved, moved) > 0 ||
           input->MouseButtonDown(MouseButton::Primary) || input->TouchCount() > 0;
}

void TouchInputModule::ActivateModule() {
    // Both positions start equal, so movement from before the activation is not taken for new
    // movement.
    if (const Input* input = Input::Current()) _mousePosition = _lastMousePosition = input->MousePosition();
    EventSystem& system = *GetEventSystem();
    GameObject* selected = system.SelectedObject() ? system.SelectedObject() : system.FirstSelectedObject();
    system.SetSelectedObject(selected, GetBaseEventData());
}

void TouchInputModule::Process() {
    // The helpers below dereference both pointers unchecked and rely on this test.
    if (!Input::Current() || !GetEventSystem()) return;
    const bool used = SendUpdateEventToSelectedObject();
    // A used update event holds back move, submit and cancel; a used move holds back submit and
    // cancel for this call.
    if (GetEventSystem()->SendNavigationEvents() && !used && !SendMoveEventToSelectedObject())
        SendSubmitEventToSelectedObject();

    if (Input::Current()->TouchCount() > 0)
        ProcessTouchEvents();
    else if (Input::Current()->MousePresent())
        ProcessMouseEvent();
}

bool TouchInputModule::SendUpdateEventToSelectedObject() {
    GameObject* selected = GetEventSystem()->SelectedObject();
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    EventDispatch::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.Used();
}

bool TouchInputModule::SendMoveEventToSelectedObject() {
    const Input& input = *Input::Current();
    const double now = Time::UnscaledTime();
    const Vec2 move(input.AxisRaw(_horizontalAxis), input.AxisRaw(_verticalAxis));
    // Both axes must be under the limit to count as let go: (0.5, 0.5) is at rest, (0.7, 0) is a
    // move.
    if (std::abs(move.x) < MoveDeadZone && std::abs(move.y) < MoveDeadZone) {
        // Let go: the next press moves at once.
        _consecutiveMoves = 0;
        _lastMoveVector = Vec2(0);
        return false;
    }
    // A held direction repeats, first after the longer delay; a new direction goes at once.
    const bool similar = glm::dot(move, _lastMoveVector) > 0;
    // After a move of (1, 0), a stick at (0.7, 0.7) gives a dot product of 0.7 and waits for
    // _nextAction, while (0, 1) gives 0 and goes at once. After a release the last vector is zero,
    // so the product is 0 too.
    if (similar && now < _nextAction) return false;
    if (!similar) _consecutiveMoves = 0;

    AxisEventData& data = GetAxisEventData(move.x, move.y, MoveDeadZone);
    EventSystem& system = *GetEventSystem();
    if (!system.SelectedObject() && system.FirstSelectedObject()) {
        // The first step of the keys lands on where navigation starts, rather than moving away from it.
        system.SetSelectedObject(system.FirstSelectedObject(), data);
        // _consecutiveMoves is not raised here, so a key held from this first step also waits the
        // longer delay after its first real move.
        _nextAction = now + _repeatDelay;
        _lastMoveVector = move;
        return true;
    }
    if (data.moveDirection != MoveDirection::None) {
        EventDispatch::Execute(system.SelectedObject(), data, &IMoveHandler::OnMove);
        if (!similar) _consecutiveMoves = 0;
        // With the defaults, a direction pressed at 0 s moves then, again at 0.5 s, and from there
        // every 0.1 s: 0.6, 0.7 and so on, each at the first call past that time.
        _nextAction = now + (_consecutiveMoves == 0 ? _repeatDelay : 1.0 / _inputActionsPerSecond);
        ++_consecutiveMoves;
    }
    _lastMoveVector = move;
    // False when nobody used the move, which lets Process go on to submit and cancel in the same
    // call.
    return data.Used();
}

bool TouchInputModule::SendSubmitEventToSelectedObject() {
    GameObject* selected = GetEventSystem()->SelectedObject();
    if (!selected) return false;
    const Input& input = *Input::Current();
    BaseEventData& data = GetBaseEventData();
    if (input.ButtonDown(_submitButton)) EventDispatch::Execute(selected, data, &ISubmitHandler::OnSubmit);
    if (input.ButtonDown(_cancelButton)) EventDispatch::Execute(selected, data, &ICancelHandler::OnCancel);
    return data.Used();
}

void TouchInputModule::ProcessMouseEvent() {
    const MouseState& mouse = GetMousePointerEventData();
    const MouseState::ButtonState& left = mouse.GetButtonState(MouseButton::Primary);
    // Of the three buttons, only the primary one's data goes through ProcessMove; the others press
    // and drag.
    ProcessPress(*left.data, left.state, PointerKind::Mouse);
    ProcessMove(*left.data);
    ProcessDrag(*left.data);
    for (MouseButton button : {MouseButton::Secondary, MouseButton::Middle}) {
        const MouseState::ButtonState& other = mouse.GetButtonState(button);
        ProcessPress(*other.data, other.state, PointerKind::Mouse);
        ProcessDrag(*other.data);
    }
    // The wheel starts from the object under the pointer, not from the selected one.
    if (left.data->IsScrolling())
        EventDispatch::ExecuteHierarchy(left.data->pointerCurrentRaycast.Object(), *left.data,
                                        &IScrollHandler::OnScroll);
}

void TouchInputModule::ProcessTouchEvents() {
    // A copy: handlers may change what Input reports only in the next frame, but the list is cheap to keep.
    const std::vector<Touch> touches = Input::Current()->Touches();
    for (const Touch& touch : touches) {
        bool pressed = false, released = false;
        PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
        // Both flags together are tested first; otherwise a tap that begins and ends within one
        // step would pass as a press without its release.
        const FramePressState state = pressed && released ? FramePressState::PressedAndReleased
                                      : pressed           ? FramePressState::Pressed
                                      : released          ? FramePressState::Released
                                                          : FramePressState::NotChanged;
        ProcessPress(pointer, state, PointerKind::Touch);
        // ProcessPress has to see the release before the pointer's data is removed, and nothing
        // may use that data afterwards, hence the continue.
        if (released) {
            RemovePointerData(pointer);
            continue;
        }
        ProcessMove(pointer);
        ProcessDrag(pointer);
    }
}

} // namespace Platform
