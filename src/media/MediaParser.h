#pragma once

#include "media/MediaEnumerations.h"
#include "media/MediaFormat.h"

#include <optional>
#include <string_view>

namespace Vesk::Utils {

// Reads the projection, stereo-packing and media-type words of feeds, documents and links, and guesses a
// format from a file name. Absent and empty texts give the empty value of each. Stateless; any thread.
class MediaParser {
public:
    // "360", "180" or "flat" in any case; anything else is Undefined.
    static Data::ProjectionType ParseProjection(std::optional<std::string_view> value);
    // "tb" or "ou" for TopBottom, "sbs" or "lr" for LeftRight, in any case; anything else is Mono.
    static Data::StereoPacking ParseStereoPacking(std::optional<std::string_view> value);
    // "video" or "image" in any case; anything else is Undefined.
    static Data::MediaType ParseMediaType(std::optional<std::string_view> value);

    // Looks for projection and packing words anywhere in the name. Short words count only where they stand
    // apart: "tb", "ou" and "lr" not where a word goes on after them (so tour is no "ou"), "360" and "180"
    // not inside a longer number (so 20180512 is no "180"). The projection is never Undefined.
    static Data::MediaFormat ParseFromFileName(std::optional<std::string_view> filename);
};

} // namespace Vesk::Utils
