#pragma once

#include "media/MediaEnumerations.h"
#include "media/MediaFormat.h"
#include "media/MediaSource.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vesk::Data {

// One entry of the home collection, as a card shows it and as it is sent when chosen.
struct MediaItem {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> thumbUrl;
    // Whole seconds; shown only when above 0.
    std::int32_t duration = 0;
    MediaType type = MediaType::Undefined;
    MediaSourceArray sources;
    MediaFormat format;
    // A media-info document that describes the medium in full; absent for items that carry their sources.
    std::optional<std::string> metaUrl;

    // Nothing to open: no media-info address (an empty one still counts as present) and no source.
    bool IsEmpty() const;
};

} // namespace Vesk::Data
