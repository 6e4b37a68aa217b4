#pragma once

#include "views/widgets/TouchButton.h"

namespace UI {

// The option button of the VR panel, where the gaze pointer hovers rather than touches: a hover highlight fades
// in and out while the pointer rests on it, and a press shows nothing. Its click runs after the same delay.
// Main thread.
class VrButtonView : public TouchButton, public Platform::IPointerEnterHandler, public Platform::IPointerExitHandler {
public:
    struct VrParts {
        Parts parts;
        Platform::Ref<Platform::GameObject> hoverObject; // faded when it has a CanvasGroup
    };

    explicit VrButtonView(VrParts parts = {})
        : TouchButton(std::move(parts.parts)), hoverObject(std::move(parts.hoverObject)) {}

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void SetHover(bool value);

    Platform::Ref<Platform::GameObject> hoverObject;
    Platform::Ref<Platform::CanvasGroup> hoverCanvasGroup;
};

} // namespace UI
