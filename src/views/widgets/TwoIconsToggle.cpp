/*
 * Sets both images from the toggle's current state on start, on enabling and on each change,
 * ignoring the value handed to the listener; without a toggle the images stay as they are.
 */
#include "views/widgets/TwoIconsToggle.h"

void TwoIconsToggle::Start() {
    if (Platform::Toggle* source = toggle.Get())
        source->onValueChanged.Add(weak_from_this(), [this](bool) { Refresh(); });
    Refresh();
}

void TwoIconsToggle::OnEnable() { Refresh(); }

void TwoIconsToggle::Refresh() {
    const Platform::Toggle* source = toggle.Get();
    if (!source) return;
    if (Platform::Image* image = onImage.Get()) image->SetEnabled(source->IsOn());
    if (Platform::Image* image = offImage.Get()) image->SetEnabled(!source->IsOn());
}
