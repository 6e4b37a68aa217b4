#pragma once

#include "media/MediaEnumerations.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vesk::Utils {

// Tells what kind of address a text is and which media type its extension stands for. Stateless; the
// tables are made on first use and never change, so any thread may call it.
class MediaUrlUtil {
public:
    // File extensions, with their dot and in lower case, and the media type each stands for. Extensions are
    // looked up without regard to letter case.
    static const std::unordered_map<std::string, Data::MediaType>& ExtensionToMediaType();

    // An absolute URI by its scheme (file, http, https, content, in any case); otherwise a path that begins
    // with one "/" is a local file, and anything else, other schemes included, is Unknown.
    static MediaSourceType GetSourceType(std::optional<std::string_view> url);

    // A local file or a content URI.
    static bool IsLocalSource(std::optional<std::string_view> url);

    // The type the address's extension stands for, Undefined when it stands for none. Of an http or https
    // address only the path counts, so a query or fragment (clip.mp4?projection=360, signed addresses) does
    // not hide the extension; any other text is read whole as a file path. Throws std::invalid_argument for
    // an absent address.
    static Data::MediaType GetMediaTypeFromUrl(std::optional<std::string_view> url);

    // The address as it may be shown or logged: the user name and password of its authority left out
    // ("https://user:secret@host/a" gives "https://host/a"); other texts unchanged, absent as the empty text.
    static std::string WithoutCredentials(std::optional<std::string_view> url);

    // The extension of the address's last segment, from its last dot, as written; the empty text when it has
    // none. Of an http or https address only the path counts, as for GetMediaTypeFromUrl.
    static std::string GetExtensionFromUrl(std::string_view url);
};

} // namespace Vesk::Utils
