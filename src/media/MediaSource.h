#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Data {

// One playable variant (one quality) of a medium, read from feeds and media-info documents under these
// member names. Texts may be absent as well as empty.
struct MediaSource {
    // An http or https URL, a file path or a content URI.
    std::optional<std::string> url;
    // A separate audio track played in step with the video; empty when the video carries its own sound.
    std::optional<std::string> audioUrl;
    // The label the feed gives, such as a resolution or a device name; the quality menu shortens it.
    std::optional<std::string> title;
    // Carried, not used.
    std::optional<std::string> codec;
    // File size in bytes; a larger size in a document saturates at the 32-bit limit.
    std::int32_t size = 0;
    // Bits per second; 0 or less means unknown.
    std::int32_t bitrate = 0;
    // Frame size in pixels; 0 or less means unknown, above 0 it overrides what the decoder reports.
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Set when playing this source failed; never consulted when a source is chosen.
    bool error = false;

    bool operator==(const MediaSource&) const = default;

    // The JSON members, one a field, for reading and writing.
    static void JsonFields(auto&& field) {
        field("url", &MediaSource::url);
        field("audioUrl", &MediaSource::audioUrl);
        field("title", &MediaSource::title);
        field("codec", &MediaSource::codec);
        field("size", &MediaSource::size);
        field("bitrate", &MediaSource::bitrate);
        field("width", &MediaSource::width);
        field("height", &MediaSource::height);
        field("error", &MediaSource::error);
    }
};

// The sources of a medium are one array shared by every record that holds the medium: copying a record
// copies the reference, so a source marked as failed shows as failed wherever the medium is held. Absent
// when null.
using MediaSourceArray = std::shared_ptr<std::vector<MediaSource>>;

} // namespace Vesk::Data
