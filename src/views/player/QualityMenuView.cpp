#include "views/player/QualityMenuView.h"

#include "media/QualityLabels.h"
#include "platform/ui/Alignment.h"

#include <optional>
#include <string_view>

namespace Vesk::Views {

using Models::PlayerModel;

void QualityMenuView::OnEnable() {
    // Changes made while it was disabled went unheard; without a rebuild it would offer an earlier medium's
    // sources.
    MarkDirty();
    On<PlayerModel::MediaChanged>(&QualityMenuView::MarkDirty);
    On<PlayerModel::QualityChanged>(&QualityMenuView::MarkDirty);
}

void QualityMenuView::OnDisable() {
    Off<PlayerModel::MediaChanged>(&QualityMenuView::MarkDirty);
    Off<PlayerModel::QualityChanged>(&QualityMenuView::MarkDirty);
}

void QualityMenuView::LateUpdate() {
    if (!_isDirty) return;
    _isDirty = false;
    Rebuild();
}

void QualityMenuView::Rebuild() {
    Platform::GameObject* root = listRoot.Get();
    if (!root) return;
    const auto rows = root->Children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // A destroyed row stays a child until the frame ends; out of the layout at once, it leaves no gap.
        (*row)->SetActive(false);
        (*row)->Destroy();
    }
    const auto& sources = playerModel->CurrentMedia().sources;
    if (!playerModel->HasMedia() || !sources || !itemTemplate) return;
    for (std::size_t i = 0; i < sources->size(); ++i) {
        auto row = itemTemplate(*root);
        if (!row) continue;
        const auto& title = (*sources)[i].title;
        row->SetTitle(
            Quality::QualityLabels::Parse(title ? std::optional<std::string_view>(*title) : std::nullopt).title);
        row->SetSelected(static_cast<std::int32_t>(i) == playerModel->CurrentQualityLevel());
        row->SetIndex(static_cast<std::int32_t>(i));
    }
    if (Platform::LayoutElement* element = layoutElement.Get())
        element->SetPreferredSize(Platform::Axis::Vertical,
                                  static_cast<float>(sources->size()) * RowHeight + ListPadding);
}

} // namespace Vesk::Views
