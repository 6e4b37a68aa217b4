#pragma once

#include "media/ImageTimeline.h"
#include "media/MediaEnumerations.h"
#include "media/MediaFormat.h"
#include "media/MediaSource.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vesk::Data {

// One medium ready to be staged and played.
struct MediaInfo {
    // From the media-info document; the empty text for a medium built from a feed entry or an address.
    std::optional<std::string> id;
    std::optional<std::string> title;
    MediaType type = MediaType::Undefined;
    MediaSourceArray sources;
    MediaFormat format;
    // Whole seconds as the media-info document gives it; only used to estimate a source's rate from its size.
    std::int32_t duration = 0;
    ImageTimeline imageTimeline;
    // Reported with analytics; nothing sets it, so it stays absent.
    std::optional<std::string> error;

    // A medium of one new source that has only its address.
    static MediaInfo FromSource(std::optional<std::string> url, std::optional<std::string> title, MediaType type,
                                MediaFormat format);

    // A medium that holds the given array itself, not a copy of it.
    static MediaInfo FromSources(MediaSourceArray sources, std::optional<std::string> title, MediaType type,
                                 MediaFormat format);
};

} // namespace Vesk::Data
