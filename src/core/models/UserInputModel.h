#pragma once

#include "media/EnumName.h"
#include "platform/base/Math.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Models {

// What the current touch is doing: just started, dragging or pinching the view, or working a control.
enum class InteractionState : std::int32_t { None = 0, Started = 1, DragOrPinch = 2, UI = 3 };

constexpr std::string_view EnumName(InteractionState value) {
    switch (value) {
    case InteractionState::None: return "None";
    case InteractionState::Started: return "Started";
    case InteractionState::DragOrPinch: return "DragOrPinch";
    case InteractionState::UI: return "UI";
    }
    return {};
}

// The touch state of this frame, written each frame by the display's touch input. Emits nothing. Main thread.
class UserInputModel {
public:
    // Screen pixels a touch must move before it counts as a drag.
    static constexpr float DragStartThreshold = 5.0f;

    Models::InteractionState InteractionState = Models::InteractionState::None;
    bool IsInteracting = false;
    // A tap ended in this frame.
    bool IsTapped = false;
    // The drag movement of this frame, in screen pixels.
    Platform::Vec2 DragDelta{0, 0};
    bool IsPinching = false;
    // The pinch's change of this frame.
    float ZoomDelta = 0;

    bool IsDragging() const { return InteractionState == Models::InteractionState::DragOrPinch; }
    bool IsInteractingWithUI() const { return InteractionState == Models::InteractionState::UI; }
};

} // namespace Vesk::Models
