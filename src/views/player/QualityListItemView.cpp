/*
 * Hands a row's label and mark to its widgets and emits its source index on a click.
 */
#include "views/player/QualityListItemView.h"

#include "core/events/PlayerEvents.h"
#include "platform/base/Log.h"

namespace Vesk::Views {

void QualityListItemView::SetTitle(std::string title) {
    if (Platform::Text* text = titleText.Get()) text->SetText(std::move(title));
}

void QualityListItemView::SetSelected(bool selected) {
    UI::TouchButton* shown = button.Get();
    if (!shown) {
        Platform::Log::Warning("Button is not set");
        return;
    }
    shown->SetSelected(selected);
}

// The click does not mark the row; the mark changes only through SetSelected.
void QualityListItemView::OnClick() { Emit(Events::SelectMediaQuality{.quality = _index}); }

} // namespace Vesk::Views
