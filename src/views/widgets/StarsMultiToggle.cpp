/*
 * Passes one button's click on to the whole row, repainting each button by comparing its value
 * with the clicked one.
 */
#include "views/widgets/StarsMultiToggle.h"

void StarsMultiToggle::Start() {
    for (const auto& entry : toggleButtons)
        if (ToggleButton* button = entry.Get())
            button->Clicked.Add(weak_from_this(),
                                [this](const ToggleButton::ToggleButtonData& data) { OnToggleClicked(data); });
}

void StarsMultiToggle::OnEnable() {
    _value = 0;
    for (const auto& entry : toggleButtons)
        if (ToggleButton* button = entry.Get()) button->SetToggled(false);
}

// With values 1 to 5, a click on 3 lights 1 to 3 and darkens 4 and 5; a second click on 3 changes
// nothing.
void StarsMultiToggle::OnToggleClicked(const ToggleButton::ToggleButtonData& data) {
    _value = data.IntValue;
    for (const auto& entry : toggleButtons)
        if (ToggleButton* button = entry.Get()) button->SetToggled(_value >= button->IntValue());
}
