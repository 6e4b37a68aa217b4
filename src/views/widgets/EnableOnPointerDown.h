#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

// Shows its target only while the pointer is held down on its object; leaving the object while held keeps it
// shown until the release. Main thread.
class EnableOnPointerDown : public Platform::Component,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler,
                            public Platform::IPointerExitHandler {
public:
    explicit EnableOnPointerDown(Platform::Ref<Platform::GameObject> targetObject)
        : targetObject(std::move(targetObject)) {}

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool shown);

    Platform::Ref<Platform::GameObject> targetObject;
};
