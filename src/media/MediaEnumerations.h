#pragma once

#include "media/EnumName.h"

#include <cstdint>
#include <string_view>

// The words that describe a medium, the surface it is shown on and the kind of address it comes from. Their
// numbers are stored (preferences) and compared with other programs' values, so they never change.

namespace Vesk::Data {

enum class MediaType : std::int32_t { Undefined = 0, Video = 1, Image = 2 };

// Equirectangular180 and Equirectangular360 are half- and full-sphere panoramas.
enum class ProjectionType : std::int32_t { Undefined = 0, Flat = 1, Equirectangular180 = 2, Equirectangular360 = 3 };

// How the two eye pictures share one frame: one above the other, or side by side.
enum class StereoPacking : std::int32_t { Mono = 0, TopBottom = 1, LeftRight = 2 };

constexpr std::string_view EnumName(MediaType value) {
    switch (value) {
    case MediaType::Undefined: return "Undefined";
    case MediaType::Video: return "Video";
    case MediaType::Image: return "Image";
    }
    return {};
}

constexpr std::string_view EnumName(ProjectionType value) {
    switch (value) {
    case ProjectionType::Undefined: return "Undefined";
    case ProjectionType::Flat: return "Flat";
    case ProjectionType::Equirectangular180: return "Equirectangular180";
    case ProjectionType::Equirectangular360: return "Equirectangular360";
    }
    return {};
}

constexpr std::string_view EnumName(StereoPacking value) {
    switch (value) {
    case StereoPacking::Mono: return "Mono";
    case StereoPacking::TopBottom: return "TopBottom";
    case StereoPacking::LeftRight: return "LeftRight";
    }
    return {};
}

} // namespace Vesk::Data

// The surface a medium is shown on: flat screen, curved screen, half sphere, full sphere; None until a
// medium has set one.
enum class DisplayType : std::int32_t { None = 0, Flat = 1, Curved = 2, D180 = 3, D360 = 4 };

constexpr std::string_view EnumName(DisplayType value) {
    switch (value) {
    case DisplayType::None: return "None";
    case DisplayType::Flat: return "Flat";
    case DisplayType::Curved: return "Curved";
    case DisplayType::D180: return "D180";
    case DisplayType::D360: return "D360";
    }
    return {};
}

namespace Vesk::Utils {

// What an address is: a file path, an Android content URI, an http or an https URL.
enum class MediaSourceType : std::int32_t { Unknown = 0, LocalFile = 1, Content = 2, Http = 3, Https = 4 };

constexpr std::string_view EnumName(MediaSourceType value) {
    switch (value) {
    case MediaSourceType::Unknown: return "Unknown";
    case MediaSourceType::LocalFile: return "LocalFile";
    case MediaSourceType::Content: return "Content";
    case MediaSourceType::Http: return "Http";
    case MediaSourceType::Https: return "Https";
    }
    return {};
}

} // namespace Vesk::Utils
