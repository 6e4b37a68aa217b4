#include "views/widgets/ToggleButton.h"

void ToggleButton::Start() {
    // The listener stays for the button's life; it holds this component weakly.
    if (Platform::Button* clicked = button.Get()) clicked->onClick.Add(weak_from_this(), [this] { OnClick(); });
}

void ToggleButton::OnClick() {
    if (!Clicked.Empty()) Clicked.Invoke(data);
}

void ToggleButton::SetToggled(bool value) {
    if (Platform::Image* back = imageBack.Get())
        back->SetColour(value ? data.toggledBackColor : data.untoggledBackColor);
    if (Platform::Image* icon = imageIcon.Get())
        icon->SetColour(value ? data.toggledIconColor : data.untoggledIconColor);
}
