#pragma once

#include <cstdint>

namespace Vesk::Services {

// A video's frame size as shown, in pixels; (0, 0) when unknown.
struct VideoDimensions {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const VideoDimensions&) const = default;
};

} // namespace Vesk::Services
