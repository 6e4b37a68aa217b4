#pragma once

#include "UiScene.h"

#include "platform/input/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

#include <string>
#include <vector>

// Logs the pointer events its object receives as "Name Event" (a double click as "Name click 2").
class EventRecorder : public Platform::Component,
                      public Platform::IPointerEnterHandler,
                      public Platform::IPointerExitHandler,
                      public Platform::IPointerDownHandler,
                      public Platform::IPointerUpHandler,
                      public Platform::IPointerClickHandler,
                      public Platform::IDropHandler {
public:
    explicit EventRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerEnter(Platform::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(Platform::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(Platform::PointerEventData&) override { Write("down"); }
    void OnPointerUp(Platform::PointerEventData&) override { Write("up"); }
    void OnPointerClick(Platform::PointerEventData& data) override {
        Write(data.clickCount > 1 ? "click " + std::to_string(data.clickCount) : "click");
    }
    void OnDrop(Platform::PointerEventData&) override { Write("drop"); }

protected:
    void Write(const std::string& event) { _log.push_back(Object().Name() + " " + event); }

private:
    std::vector<std::string>& _log;
};

// Also takes drags, logging their beginning and end.
class DragRecorder : public EventRecorder,
                     public Platform::IBeginDragHandler,
                     public Platform::IDragHandler,
                     public Platform::IEndDragHandler {
public:
    using EventRecorder::EventRecorder;
    void OnBeginDrag(Platform::PointerEventData&) override { Write("begin drag"); }
    void OnDrag(Platform::PointerEventData&) override {}
    void OnEndDrag(Platform::PointerEventData&) override { Write("end drag"); }
};

// A UI scene with input: the platform's input state, fed by the same events the window posts, and the event
// system with its touch and pointer module. Points are in pixels from the bottom-left corner (scale 1).
class EventScene : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        input.Attach(scene);
        eventSystem = &Platform::UiBuilder::CreateEventSystem(scene);
    }

    // An image of the given colour with its bottom-left corner at (x, y).
    Platform::Image& AddImage(Platform::GameObject& parent, const std::string& name, Platform::Rect rect,
                              Platform::Colour colour = {1, 1, 1, 1}) {
        Platform::RectTransform& placed =
            Platform::UiBuilder::CreateAnchored(parent, name, {0, 0}, {rect.width, rect.height}, {rect.x, rect.y});
        placed.SetPivot({0, 0});
        auto image = placed.Object().AddComponent<Platform::Image>();
        image->SetColour(colour);
        return *image;
    }

    // One frame of input: each event posted, then the frame run.
    void Frame(std::initializer_list<Platform::InputEvent> events = {}) {
        for (const auto& event : events) input.Post(event);
        Step();
    }
    void MouseTo(Platform::Vec2 position) { Frame({Platform::MouseMoveEvent{position}}); }
    void MousePress() {
        Frame({Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Press}});
    }
    void MouseRelease() {
        Frame({Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Release}});
    }
    void Click(Platform::Vec2 position) {
        MouseTo(position);
        MousePress();
        MouseRelease();
    }
    void Touch(Platform::TouchAction action, Platform::Vec2 position, int id = 0) {
        Frame({Platform::TouchEvent{id, action, position}});
    }
    // A finger pressed at `from`, moved to `to` in `steps` frames, and lifted there.
    void Swipe(Platform::Vec2 from, Platform::Vec2 to, int steps) {
        Touch(Platform::TouchAction::Began, from);
        for (int step = 1; step <= steps; ++step)
            Touch(Platform::TouchAction::Moved, from + (to - from) * (static_cast<float>(step) / steps));
        Touch(Platform::TouchAction::Ended, to);
    }

    Platform::Input input;
    Platform::EventSystem* eventSystem = nullptr;
};
