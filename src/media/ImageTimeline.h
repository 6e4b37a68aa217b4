#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vesk::Data {

// The thumbnail sheet of a medium for seek previews: one image laid out as a grid of `rows` by `cols`.
// Empty (absent url, 0, 0) when the medium has none.
struct ImageTimeline {
    std::optional<std::string> url;
    std::int32_t rows = 0;
    std::int32_t cols = 0;

    bool operator==(const ImageTimeline&) const = default;

    // The JSON members, one a field, for reading and writing.
    static void JsonFields(auto&& field) {
        field("url", &ImageTimeline::url);
        field("rows", &ImageTimeline::rows);
        field("cols", &ImageTimeline::cols);
    }
};

} // namespace Vesk::Data
