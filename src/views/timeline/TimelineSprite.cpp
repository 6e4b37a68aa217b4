/*
 * Points the loader at the player's current medium and passes the loader's frames on to callers of
 * GetSprite.
 */
#include "views/timeline/TimelineSprite.h"

using Vesk::Models::PlayerModel;

std::optional<Platform::Sprite> TimelineSprite::GetSprite(float value) const {
    const PreviewSpritesLoader* loader = spritesLoader.Get();
    return loader ? loader->GetSprite(value) : std::nullopt;
}

void TimelineSprite::OnEnable() {
    // A medium change that came while this was disabled was not heard, so the sheet is set up
    // before listening again.
    SetUpLoader();
    On<PlayerModel::MediaChanged>(&TimelineSprite::SetUpLoader);
}

void TimelineSprite::OnDisable() { Off<PlayerModel::MediaChanged>(&TimelineSprite::SetUpLoader); }

void TimelineSprite::SetUpLoader() {
    if (PreviewSpritesLoader* loader = spritesLoader.Get()) loader->SetUpFor(*playerModel);
}
