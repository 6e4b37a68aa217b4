#pragma once

#include "platform/base/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

// Makes a bar grow while the pointer is over it and shrink back when it leaves. Each change animates from the
// fixed height of its start, whatever a running one had reached. Main thread.
class TimelineScaleUI : public Platform::Component,
                        public Platform::IPointerEnterHandler,
                        public Platform::IPointerExitHandler {
public:
    // Units.
    float minimizedHeight = 5;
    float maximizedHeight = 10;
    // Whole animations per second of scaled time.
    float animationSpeed = 3;
    // Set in the scene: the bar whose height changes.
    Platform::Ref<Platform::RectTransform> timeline;

    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void Start() override;

private:
    void Animate(float from, float to);
    Platform::Task<> Animation(float from, float to);
    void SetHeight(float height);

    Platform::Routine _animation;
};
