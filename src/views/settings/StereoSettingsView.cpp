#include "views/settings/StereoSettingsView.h"

namespace Vesk::Views {

void StereoSettingsView::OnCreated() {
    ControlBehaviour::OnCreated();
    On<Models::DisplayModel::StereoChanged>(&StereoSettingsView::Refresh);
    Refresh();
}

void StereoSettingsView::Start() {
    // The buttons clear their marks when they are created, which may be after this view: the current choice is
    // shown again once all of them exist.
    Refresh();
    for (std::size_t index = 0; index < _optionButtons.size(); ++index)
        if (UI::VrButtonView* button = _optionButtons[index].Get())
            button->OnClick.Add(weak_from_this(), [this, index] { _displayModel->SetStereoEnabled(index == 1); });
}

void StereoSettingsView::Refresh() {
    const std::size_t current = _displayModel->IsStereoEnabled() ? 1 : 0;
    for (std::size_t index = 0; index < _optionButtons.size(); ++index)
        if (UI::VrButtonView* button = _optionButtons[index].Get()) button->SetSelected(index == current);
}

} // namespace Vesk::Views
