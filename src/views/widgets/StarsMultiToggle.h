#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "views/widgets/ToggleButton.h"

#include <cstdint>
#include <vector>

// A rating row: clicking a button lights it and every button of a lower value, and keeps its value as the
// rating. Each time the row is shown again the rating starts at 0. Main thread.
class StarsMultiToggle : public Platform::Component {
public:
    explicit StarsMultiToggle(std::vector<Platform::Ref<ToggleButton>> toggleButtons)
        : toggleButtons(std::move(toggleButtons)) {}

    // The rating chosen since the row was last enabled; 0 for none.
    std::int32_t Value() const { return _value; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnToggleClicked(const ToggleButton::ToggleButtonData& data);

    std::vector<Platform::Ref<ToggleButton>> toggleButtons;
    std::int32_t _value = 0;
};
