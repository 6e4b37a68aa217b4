/*
 * Writes the model's current title, shortened, at the start and again on each media change or
 * playback success.
 */
#include "views/player/CurrentVideoTitle.h"

#include "views/widgets/TextShortening.h"

using Vesk::Models::PlayerModel;

std::string CurrentVideoTitle::Shorten(std::string_view title) {
    // A title of 42 units stays whole, since cutting it to 40 and adding "..." would make it 43.
    if (TextShortening::Utf16Length(title) <= LongestTitle) return std::string(title);
    return TextShortening::Shorten(title, ShortenedLength, "...");
}

void CurrentVideoTitle::Start() {
    Refresh();
    On<PlayerModel::MediaChanged>(&CurrentVideoTitle::Refresh);
    On<PlayerModel::PlaybackSuccess>(&CurrentVideoTitle::Refresh);
}

void CurrentVideoTitle::Refresh() {
    if (Platform::Text* text = textTitle.Get()) text->SetText(Shorten(playerModel->CurrentMediaTitle()));
}
