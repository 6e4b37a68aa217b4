/*
 * Keeps one data record per pointer id, refreshes it from mouse or touch input and turns it into
 * enter, exit, press, click, drag and drop events. The two getters update position, movement and
 * the raycast hit, which the Process methods then read, so a getter has to run first in a step.
 * ProcessPress records the press position and drag target that ProcessDrag needs later. The map
 * owns the records; pointers to them stay usable until the record is removed.
 */
#include "platform/ui/PointerInputModule.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventSystem.h"

namespace Platform {
namespace {

// Two presses on the same object within this many unscaled seconds count as a double click.
constexpr double DoubleClickSeconds = 0.3;

} // namespace

// Stores only the address of the data, so the state must not outlive the pointer's record.
void MouseState::SetButtonState(MouseButton button, FramePressState state, PointerEventData& data) {
    _buttons[static_cast<size_t>(button)] = {button, state, &data};
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* pointer = FindPointer(pointerId);
    // An unknown id counts as not being over anything.
    return pointer && pointer->pointerEnter;
}

void PointerInputModule::DeactivateModule() { ClearSelection(); }

// Returns true only when it has just made the record, which tells the callers that there is no
// earlier position to measure movement from. With Creation::Find, an unknown id gives null and
// false.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, Creation creation) {
    if (auto found = _pointerData.find(id); found != _pointerData.end()) {
        data = found->second.get();
        return false;
    }
    if (creation == Creation::Find) {
        data = nullptr;
        return false;
    }
    auto made = std::make_unique<PointerEventData>(*GetEventSystem());
    made->pointerId = id;
    // The record lives on the heap, so this address stays the same when the map grows or the
    // unique_ptr moves into it.
    data = made.get();
    _pointerData.emplace(id, std::move(made));
    return true;
}

PointerEventData* PointerInputModule::FindPointer(int id) const {
    const auto found = _pointerData.find(id);
    return found == _pointerData.end() ? nullptr : found->second.get();
}

// Destroys the record, so the reference passed in is dangling afterwards.
void PointerInputModule::RemovePointerData(const PointerEventData& data) { _pointerData.erase(data.pointerId); }

FramePressState PointerInputModule::StateForMouseButton(MouseButton button) {
    const Input* input = Input::Current();
    if (!input) return FramePressState::NotChanged;
    const bool pressed = input->MouseButtonDown(button);
    const bool released = input->MouseButtonUp(button);
    // A press and a release can fall in the same frame; reporting both keeps a very quick click
    // from being lost.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

const MouseState& PointerInputModule::GetMousePointerEventData() {
    const Input& input = *Input::Current();
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(PointerEventData::MouseLeftId, left, Creation::Create);
    left->Reset();
    // A new record starts at the mouse's place, so its first delta is zero and not a jump from the
    // origin.
    if (created) left->position = input.MousePosition();
    left->delta = input.MousePosition() - left->position;
    left->position = input.MousePosition();
    left->scrollDelta = input.MouseScroll();
    left->button = MouseButton::Primary;
    // The raycast needs the new position, so it comes after the update above. The cache is shared
    // by all pointers and is emptied once the first hit is copied out.
    GetEventSystem()->RaycastAll(*left, _raycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(_raycastResultCache);
    _raycastResultCache.clear();

    // The other buttons share the left one's place and hover; only their presses are their own.
    const auto follow = [&](int id, MouseButton button) -> PointerEventData& {
        PointerEventData* other = nullptr;
        GetPointerData(id, other, Creation::Create);
        other->Reset();
        other->position = left->position;
        other->delta = left->delta;
        other->scrollDelta = left->scrollDelta;
        other->pointerCurrentRaycast = left->pointerCurrentRaycast;
        other->pointerEnter = left->pointerEnter;
        other->button = button;
        return *other;
    };
    PointerEventData& right = follow(PointerEventData::MouseRightId, MouseButton::Secondary);
    PointerEventData& middle = follow(PointerEventData::MouseMiddleId, MouseButton::Middle);
    _mouseState.SetButtonState(MouseButton::Primary, StateForMouseButton(MouseButton::Primary), *left);
    _mouseState.SetButtonState(MouseButton::Secondary, StateForMouseButton(MouseButton::Secondary), right);
    _mouseState.SetButtonState(MouseButton::Middle, StateForMouseButton(MouseButton::Middle), middle);
    return _mouseState;
}

// Refreshes the finger's record and reports whether this step presses or releases it. The record
// is not removed here on release, since the caller still needs it to send the events.
PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
    PointerEventData* pointer = nullptr;
    const bool created = GetPointerData(touch.id, pointer, Creation::Create);
    pointer->Reset();
    // A finger seen for the first time counts as pressed whatever its phase, so that it still gets
    // a press if its Began was not seen.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) pointer->position = touch.position;
    pointer->delta = pressed ? Vec2(0) : touch.position - pointer->position;
    pointer->position = touch.position;
    pointer->button = MouseButton::Primary;
    pointer->scrollDelta = Vec2(0);
    if (touch.phase == TouchPhase::Canceled) {
        // A cancelled touch counts as released, but with an empty raycast result no object under
        // the finger is carried into the release.
        pointer->pointerCurrentRaycast = {};
    } else {
        GetEventSystem()->RaycastAll(*pointer, _raycastResultCache);
        pointer->pointerCurrentRaycast = FindFirstRaycast(_raycastResultCache);
        _raycastResultCache.clear();
    }
    return *pointer;
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data) {
    EventSystem& system = *GetEventSystem();
    // Compares the object that would handle selection, not the one hit: pressing a child of the
    // selected object keeps the selection. Nothing new is selected here.
    GameObject* selectable = EventDispatch::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != system.SelectedObject()) system.SetSelectedObject(nullptr, data);
}

void PointerInputModule::ClearSelection() {
    BaseEventData& data = GetBaseEventData();
    // The exits must go out before the map is cleared, because they need the records and what
    // those still hover.
    for (auto& [id, pointer] : _pointerData) HandlePointerExitAndEnter(*pointer, nullptr);
    _pointerData.clear();
    if (EventSystem* system = GetEventSystem()) system->SetSelectedObject(nullptr, data);
}

// Handles the press first and then the release, so PressedAndReleased runs through both in one
// call. The drag target is only noted here; ProcessDrag starts the drag.
void PointerInputModule::ProcessPress(PointerEventData& pointer, FramePressState state, PointerKind kind) {
    GameObject* over = pointer.pointerCurrentRaycast.Object();
    const bool pressed = state == FramePressState::Pressed || state == FramePressState::PressedAndReleased;
    const bool released = state == FramePressState::Released || state == FramePressState::PressedAndReleased;

    if (pressed) {
        pointer.eligibleForClick = true;
        pointer.delta = Vec2(0);
        pointer.dragging = false;
        // Reset before OnInitializePotentialDrag is sent below, so that a handler can switch the
        // threshold off for this press.
        pointer.useDragThreshold = true;
        pointer.pressPosition = pointer.position;
        pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, pointer);
        // A finger does not hover before it lands, so the enter events are sent with the press.
        if (kind == PointerKind::Touch && pointer.pointerEnter.Get() != over) HandlePointerExitAndEnter(pointer, over);

        GameObject* newPressed = EventDispatch::ExecuteHierarchy(over, pointer, &IPointerDownHandler::OnPointerDown);
        // An object that handles clicks but not presses still becomes the pressed object,
        // otherwise its click could not match on release.
        if (!newPressed) newPressed = EventDispatch::GetEventHandler<IPointerClickHandler>(over);
        const double now = Time::UnscaledTime();
        // Each press is measured from the one before: presses on one object at 10.0, 10.2 and 10.4
        // seconds count 1, 2 and 3, and the next at 10.8 counts 1 again. This has to read the last
        // press before SetPointerPress replaces it.
        if (newPressed && newPressed == pointer.LastPointerPress() && now - pointer.clickTime < DoubleClickSeconds)
            ++pointer.clickCount;
        else
            pointer.clickCount = 1;
        pointer.clickTime = now;
        pointer.SetPointerPress(newPressed);
        pointer.rawPointerPress = RefTo(over);

        pointer.pointerDrag = RefTo(EventDispatch::GetEventHandler<IDragHandler>(over));
        EventDispatch::Execute(pointer.pointerDrag.Get(), pointer,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }

    if (released) {
        EventDispatch::Execute(pointer.PointerPress(), pointer, &IPointerUpHandler::OnPointerUp);
        // The click goes out only if the handler under the release is the object that took the
        // press. Pressing one button and letting go over another clicks neither.
        GameObject* clickHandler = EventDispatch::GetEventHandler<IPointerClickHandler>(over);
        if (pointer.PointerPress() && pointer.PointerPress() == clickHandler && pointer.eligibleForClick)
            EventDispatch::Execute(clickHandler, pointer, &IPointerClickHandler::OnPointerClick);
        else if (pointer.pointerDrag && (pointer.dragging || kind == PointerKind::Ray))
            EventDispatch::ExecuteHierarchy(over, pointer, &IDropHandler::OnDrop);
        pointer.eligibleForClick = false;
        // Clearing the press also keeps it as the last press for counting repeated clicks.
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress = nullptr;
        // The drag ends after any drop has been delivered, and its target is cleared only
        // afterwards, so both events still see it.
        if (pointer.pointerDrag && pointer.dragging)
            EventDispatch::Execute(pointer.pointerDrag.Get(), pointer, &IEndDragHandler::OnEndDrag);
        pointer.dragging = false;
        pointer.pointerDrag = nullptr;

        if (kind == PointerKind::Touch) {
            // The lifted finger hovers nothing any more.
            HandlePointerExitAndEnter(pointer, nullptr);
        } else if (kind == PointerKind::Mouse && over != pointer.pointerEnter.Get()) {
            // What the mouse hovered while it held the press may have changed under it.
            HandlePointerExitAndEnter(pointer, nullptr);
            // Leaving everything first and entering again sends fresh enter events even to parents
            // that the old and new objects share.
            HandlePointerExitAndEnter(pointer, over);
        }
    }
}

void PointerInputModule::ProcessMove(PointerEventData& pointer) {
    HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast.Object());
}

bool PointerInputModule::ShouldStartDrag(const PointerEventData& pointer) const {
    if (!pointer.useDragThreshold) return true;
    // Measured from the press and not from the last step, so slow movement adds up.
    const Vec2 moved = pointer.position - pointer.pressPosition;
    const float threshold = GetEventSystem()->PixelDragThreshold();
    // Compares squares to avoid a square root: with a threshold of 10, a move of (6, 8) gives 36 +
    // 64 = 100 and starts the drag.
    return glm::dot(moved, moved) >= threshold * threshold;
}

// Starts the drag once the threshold is passed and then sends OnDrag, in that same step too. If
// the drag target is also the pressed object, it keeps its press and can still be clicked on
// release.
void PointerInputModule::ProcessDrag(PointerEventData& pointer) {
    if (!pointer.pointerDrag || !DragFollows(pointer)) return;
    if (!pointer.dragging && ShouldStartDrag(pointer)) {
        EventDispatch::Execute(pointer.pointerDrag.Get(), pointer, &IBeginDragHandler::OnBeginDrag);
        // Set after OnBeginDrag, so that handler still sees dragging as false.
        pointer.dragging = true;
    }
    // The target is a weak handle and is checked again, since OnBeginDrag may have removed the
    // object.
    if (!pointer.dragging || !pointer.pointerDrag) return;
    // The drag takes the press: a pressed button under a dragged list lets go and will not click.
    if (pointer.PointerPress() != pointer.pointerDrag.Get()) {
        // The release is sent while the press is still recorded; clearing it first would leave no
        // object to send it to.
        EventDispatch::Execute(pointer.PointerPress(), pointer, &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress = nullptr;
    }
    EventDispatch::Execute(pointer.pointerDrag.Get(), pointer, &IDragHandler::OnDrag);
}

} // namespace Platform
