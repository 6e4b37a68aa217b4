#pragma once

#include "core/services/LegacyMediaFormat.h"
#include "media/ImageTimeline.h"
#include "media/MediaSource.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vesk::Data {

// A media-info document, the root object, under its member names:
//
//     {"id": "a1", "title": "Harbour", "type": "video", "durationSeconds": 95,
//      "format": {"framePacking": "LR", "angle": "180"},
//      "sources": [{"url": "https://.../4k.mp4", "title": "4K", "width": 3840, "height": 1920}],
//      "imageTimeline": {"url": "https://.../sheet.jpg", "rows": 10, "cols": 10}}
struct LegacyMediaInfoDTO {
    std::optional<std::string> id;
    // Not used: a medium plays from its sources.
    std::optional<std::string> url;
    std::optional<std::string> title;
    // "video" or "image", in any case.
    std::optional<std::string> type;
    MediaSourceArray sources;
    LegacyMediaFormat format;
    std::int32_t durationSeconds = 0;
    ImageTimeline imageTimeline;

    static void JsonFields(auto&& field) {
        field("id", &LegacyMediaInfoDTO::id);
        field("url", &LegacyMediaInfoDTO::url);
        field("title", &LegacyMediaInfoDTO::title);
        field("type", &LegacyMediaInfoDTO::type);
        field("sources", &LegacyMediaInfoDTO::sources);
        field("format", &LegacyMediaInfoDTO::format);
        field("durationSeconds", &LegacyMediaInfoDTO::durationSeconds);
        field("imageTimeline", &LegacyMediaInfoDTO::imageTimeline);
    }
};

} // namespace Vesk::Data
