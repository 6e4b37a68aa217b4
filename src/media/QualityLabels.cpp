#include "media/QualityLabels.h"

#include "media/AsciiCase.h"

namespace Vesk::Quality {

std::span<const QualityLabels::Title> QualityLabels::Titles() {
    static constexpr Title titles[] = {
        {"4320", "4320p", "8K"}, {"8k", "4096p", "8K"},      {"4096", "4096p", "8K"},
        {"5k", "2560p", "5K"},   {"2560", "2560p", "5K"},    {"4k", "2160p", "4K"},
        {"2160", "2160p", "4K"}, {"1920", "1920p", "HD"},    {"playstation", "1920p", "HD"},
        {"psvr", "1920p", "HD"}, {"vive", "1920p", "HD"},    {"oculus", "1920p", "HD"},
        {"gear", "1920p", "HD"}, {"1440", "1440p", "HD"},    {"1080", "1080p", ""},
        {"960", "960p", ""},     {"smartphone", "960p", ""}, {"720", "720p", ""},
        {"480", "480p", ""},     {"360", "360p", ""},        {"240", "240p", ""},
        {"144", "144p", ""},
    };
    return titles;
}

QualityLabels::Quality QualityLabels::Parse(std::optional<std::string_view> sourceTitle) {
    if (!sourceTitle || sourceTitle->empty()) return {"Source", ""};
    auto lowered = Utils::ToLowerAscii(*sourceTitle);
    if (lowered == "auto") return {"Auto", ""};
    for (const auto& entry : Titles()) {
        if (lowered.find(entry.keyword) != std::string::npos) {
            return {std::string(entry.title), std::string(entry.type)};
        }
    }
    return {std::string(*sourceTitle), ""};
}

} // namespace Vesk::Quality
