#pragma once

#include <optional>
#include <string>

namespace Vesk::Data {

// The "format" object of a media-info document, as its words stand; MediaParser reads them.
struct LegacyMediaFormat {
    // "TB" or "OU" (top and bottom), "SBS" or "LR" (side by side), in any case; anything else is mono.
    std::optional<std::string> framePacking;
    // "360", "180" or "FLAT", in any case.
    std::optional<std::string> angle;

    static void JsonFields(auto&& field) {
        field("framePacking", &LegacyMediaFormat::framePacking);
        field("angle", &LegacyMediaFormat::angle);
    }
};

} // namespace Vesk::Data
