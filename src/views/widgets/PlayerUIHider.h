#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

// Turns the pointer resting on an area or leaving it into delayed events, in scaled seconds: of an enter and an
// exit in quick succession only the later one's event comes, and disabling cancels both. Main thread.
class PlayerUIHider : public Platform::Component,
                      public Platform::IPointerEnterHandler,
                      public Platform::IPointerExitHandler {
public:
    PlayerUIHider(float waitEnterTime, float waitExitTime) : waitEnterTime(waitEnterTime), waitExitTime(waitExitTime) {}

    Platform::Event<> onEnterEvent;
    Platform::Event<> onExitEvent;
    Platform::Event<> onEnableEvent;
    Platform::Event<> onDisableEvent;

    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Task<> Wait(float seconds, Platform::Event<>& then);

    float waitEnterTime;
    float waitExitTime;
};

// Enlarges its element a little while the pointer is over it.
class PlayerUIScale : public Platform::Component,
                      public Platform::IPointerEnterHandler,
                      public Platform::IPointerExitHandler {
public:
    static constexpr float HoverScale = 1.05f;

    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;
};
