#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A widget that runs onClick when it is clicked (pressed and released over it without a drag in between) or
// submitted from the keys while selected. Nothing happens while it is not interactable. Main thread.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    void Press();
};

} // namespace Platform
