#pragma once

#include "platform/input/Touch.h"
#include "platform/ui/InputModule.h"
#include "platform/ui/PointerEventData.h"

#include <array>
#include <map>
#include <memory>

namespace Platform {

// What a pointer's button did this step.
enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };
// Whether GetPointerData makes a pointer that does not exist yet.
enum class Creation { Create, Find };

// The three mouse buttons' pointers and what each did this step. The pointers belong to the module's table.
class MouseState {
public:
    struct ButtonState {
        MouseButton button = MouseButton::Primary;
        FramePressState state = FramePressState::NotChanged;
        PointerEventData* data = nullptr; // not owned
    };

    void SetButtonState(MouseButton button, FramePressState state, PointerEventData& data);
    const ButtonState& GetButtonState(MouseButton button) const { return _buttons[static_cast<size_t>(button)]; }

private:
    std::array<ButtonState, MouseButtonCount> _buttons{};
};

// The base of modules that follow pointers: the table of pointers by id, the mouse's three buttons, and the
// steps they share: press and release (down, up, click, the potential drag and the drop), hover (enter and
// exit follow the raycast), and drag (begin once past the threshold, then drag; the drag handler takes the
// press away from a pressed object that is not itself, so that the release does not click it). A press that
// starts a drag on a card inside a scroll view therefore scrolls the view and does not click the card.
// Subclasses fill the pointers from their input each step and call these; they may say when a drag starts and
// whether it follows the pointer.
class PointerInputModule : public InputModule {
public:
    bool IsPointerOverGameObject(int pointerId) const override;

protected:
    void DeactivateModule() override;

    // The pointer with the id; makes it when asked and missing. Returns whether it made one.
    bool GetPointerData(int id, PointerEventData*& data, Creation creation);
    void RemovePointerData(const PointerEventData& data);
    PointerEventData* FindPointer(int id) const;

    // Fills the mouse's pointers from Input and raycasts with the left one.
    const MouseState& GetMousePointerEventData();
    // Fills a finger's pointer; `pressed` and `released` tell what it did this step.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    static FramePressState StateForMouseButton(MouseButton button);

    // Press and release of one pointer: see the class comment. A finger also enters at its press and exits
    // at its release, as there is no hover without one. A ray's release drops what it drags also before the
    // drag has begun, and leaves the hover to the next move.
    enum class PointerKind { Mouse, Touch, Ray };
    void ProcessPress(PointerEventData& pointer, FramePressState state, PointerKind kind);
    // Hover along the current raycast.
    void ProcessMove(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    // Whether a press that may drag has gone far enough to begin: past the event system's threshold in pixels,
    // unless the pointer drags at once.
    virtual bool ShouldStartDrag(const PointerEventData& pointer) const;
    // Whether a drag follows the pointer this step: when it moved.
    virtual bool DragFollows(const PointerEventData& pointer) const { return pointer.IsPointerMoving(); }

    // Clears the selection when a press lands on something that is not the selected object or inside it.
    void DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data);
    // Every pointer exits what it hovers, the table empties and the selection clears.
    void ClearSelection();

    std::map<int, std::unique_ptr<PointerEventData>> _pointerData;

private:
    MouseState _mouseState;
};

} // namespace Platform
