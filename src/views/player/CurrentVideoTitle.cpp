#include "views/player/CurrentVideoTitle.h"

using Vesk::Models::PlayerModel;

namespace {

// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none, which the text
// widget shows as a replacement character.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

std::string CurrentVideoTitle::Shorten(std::string_view title) {
    // Walks the text once, counting UTF-16 units: four-byte sequences need two.
    std::size_t units = 0, cut = title.size();
    bool cutFound = false;
    for (std::size_t at = 0; at < title.size();) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(title[at])), title.size() - at);
        const std::size_t width = length == 4 ? 2 : 1;
        if (!cutFound && units + width > ShortenedLength) {
            cut = at;
            cutFound = true;
        }
        units += width;
        at += length;
        if (units > LongestTitle) return std::string(title.substr(0, cut)) + "...";
    }
    return std::string(title);
}

void CurrentVideoTitle::Start() {
    Refresh();
    On<PlayerModel::MediaChanged>(&CurrentVideoTitle::Refresh);
    On<PlayerModel::PlaybackSuccess>(&CurrentVideoTitle::Refresh);
}

void CurrentVideoTitle::Refresh() {
    if (Platform::Text* text = textTitle.Get()) text->SetText(Shorten(playerModel->CurrentMediaTitle()));
}
