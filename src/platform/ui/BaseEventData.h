#pragma once

#include "platform/base/Math.h"

namespace Platform {

class EventSystem;
class GameObject;

// What every UI event carries: the event system that sends it, and whether a handler used it (a used event
// stops the input module from acting on it further, as a text field that takes the submit key as its own).
// Input modules own their event data and reuse it from event to event; a handler must not keep it. Main thread.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem& eventSystem) : _eventSystem(&eventSystem) {}
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;
    virtual ~BaseEventData() = default;

    EventSystem& GetEventSystem() const { return *_eventSystem; }
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }
    // The event system's selected object, for handlers that act on it.
    GameObject* SelectedObject() const;

private:
    EventSystem* _eventSystem; // not owned; the event system outlives the data its modules hold
    bool _used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation step from the keys or a gamepad: the raw move vector (each component -1 to 1) and the one
// direction it stands for.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vec2 moveVector{0};
    MoveDirection moveDirection = MoveDirection::None;
};

} // namespace Platform
