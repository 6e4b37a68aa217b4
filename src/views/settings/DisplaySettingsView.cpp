/*
 * Maps four buttons to four display types. Wire gives each button a handler that carries its type,
 * and Refresh compares each type with the model's, so at most one button is marked.
 */
#include "views/settings/DisplaySettingsView.h"

#include "core/events/DisplayEvents.h"

namespace Vesk::Views {

void DisplaySettingsView::Start() {
    Refresh();
    Wire(_flatOption, DisplayType::Flat);
    Wire(_curvedOption, DisplayType::Curved);
    Wire(_vr180Option, DisplayType::D180);
    Wire(_vr360Option, DisplayType::D360);
    // OnDisable does not remove this subscription, which is why the marks stay current on a hidden
    // view.
    On<Models::DisplayModel::DisplayTypeChanged>(&DisplaySettingsView::Refresh);
}

void DisplaySettingsView::OnEnable() {
    // The model may still be null here; Start refreshes in any case.
    if (_displayModel) Refresh();
}

void DisplaySettingsView::Wire(const Platform::Ref<UI::TouchButton>& option, DisplayType type) {
    if (UI::TouchButton* button = option.Get())
        button->OnClick.Add(weak_from_this(), [this, type] { Emit(Events::SelectDisplayType{type}); });
}

void DisplaySettingsView::Refresh() {
    const DisplayType current = _displayModel->CurrentDisplayType();
    // The pairs hold pointers, so no Ref is copied.
    for (const auto& [option, type] :
         {std::pair{&_flatOption, DisplayType::Flat}, std::pair{&_curvedOption, DisplayType::Curved},
          std::pair{&_vr180Option, DisplayType::D180}, std::pair{&_vr360Option, DisplayType::D360}})
        if (UI::TouchButton* button = option->Get()) button->SetSelected(current == type);
}

} // namespace Vesk::Views
