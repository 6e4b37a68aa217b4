#pragma once

#include "media/MediaItemDTO.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesk::Data {

// The collection a feed document carries.
struct CollectionData {
    // Shown above the grid.
    std::optional<std::string> title;
    // In display order; absent when the document holds no collection, which is told apart from an empty one.
    std::optional<std::vector<MediaItemDTO>> items;

    static void JsonFields(auto&& field) {
        field("title", &CollectionData::title);
        field("items", &CollectionData::items);
    }
};

} // namespace Vesk::Data
