#pragma once

#include <optional>
#include <string>

namespace Vesk::Data {

// The format words of a feed entry, as the feed writes them; MediaParser turns them into a MediaFormat.
struct FormatDTO {
    // "360", "180" or "flat".
    std::optional<std::string> projection;
    // "tb", "ou", "sbs" or "lr"; anything else is mono.
    std::optional<std::string> stereo;

    static void JsonFields(auto&& field) {
        field("projection", &FormatDTO::projection);
        field("stereo", &FormatDTO::stereo);
    }
};

} // namespace Vesk::Data
