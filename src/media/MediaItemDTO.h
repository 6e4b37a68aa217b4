#pragma once

#include "media/FormatDTO.h"
#include "media/MediaSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Data {

// One entry of a feed document, as the feed writes it; the home collection holds it as a MediaItem.
struct MediaItemDTO {
    // Carried by the document, not used.
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> description;
    // The address of the thumbnail picture.
    std::optional<std::string> thumb;
    // "video" or "image"; an entry of any other type is left out of the collection.
    std::optional<std::string> type;
    // Whole seconds.
    std::int32_t duration = 0;
    // The address of the entry's media-info document.
    std::optional<std::string> metaUrl;
    // Read fresh for each document, so the collection entry can hold this very array.
    MediaSourceArray sources;
    FormatDTO format;
    // Carried by the document, not used.
    std::vector<std::string> tags;

    static void JsonFields(auto&& field) {
        field("id", &MediaItemDTO::id);
        field("title", &MediaItemDTO::title);
        field("description", &MediaItemDTO::description);
        field("thumb", &MediaItemDTO::thumb);
        field("type", &MediaItemDTO::type);
        field("duration", &MediaItemDTO::duration);
        field("metaUrl", &MediaItemDTO::metaUrl);
        field("sources", &MediaItemDTO::sources);
        field("format", &MediaItemDTO::format);
        field("tags", &MediaItemDTO::tags);
    }
};

} // namespace Vesk::Data
