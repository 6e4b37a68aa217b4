/*
 * Keeps the quality row's label and icon in step with the player model. Enabling refreshes once
 * and then subscribes Refresh to medium and quality changes; disabling removes both subscriptions.
 * A click only emits an event and changes nothing here.
 */
#include "views/player/QualityMenuButton.h"

#include "core/events/PlayerEvents.h"
#include "media/QualityLabels.h"

namespace Vesk::Views::Player {

using Models::PlayerModel;

void QualityMenuButton::OnClick() {
    if (playerModel->QualityCount() > 1) Emit<Events::ToggleQualityMenu>();
}

void QualityMenuButton::OnEnable() {
    // Changes made while the button was disabled went unheard, so the row catches up first.
    Refresh();
    On<PlayerModel::MediaChanged>(&QualityMenuButton::Refresh);
    On<PlayerModel::QualityChanged>(&QualityMenuButton::Refresh);
}

void QualityMenuButton::OnDisable() {
    Off<PlayerModel::MediaChanged>(&QualityMenuButton::Refresh);
    Off<PlayerModel::QualityChanged>(&QualityMenuButton::Refresh);
}

void QualityMenuButton::Refresh() {
    Platform::Text* text = qualityText.Get();
    if (!text) return;
    const auto& sources = playerModel->CurrentMedia().sources;
    const int level = playerModel->CurrentQualityLevel();
    // Outside the sources the label is that of an empty title.
    std::optional<std::string_view> title = std::string_view();
    // With three sources, levels 0 to 2 pass, while -1 and 3 keep the empty title.
    if (sources && level >= 0 && level < static_cast<int>(sources->size())) {
        const auto& named = (*sources)[static_cast<std::size_t>(level)].title;
        // A source without a title is passed on as nullopt, distinct from an empty string.
        title = named ? std::optional<std::string_view>(*named) : std::nullopt;
    }
    text->SetText(Quality::QualityLabels::Parse(title).title);
    if (Platform::GameObject* mark = icon.Get()) mark->SetActive(playerModel->QualityCount() > 1);
}

} // namespace Vesk::Views::Player
