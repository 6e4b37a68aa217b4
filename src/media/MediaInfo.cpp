#include "media/MediaInfo.h"

#include <utility>

namespace Vesk::Data {

MediaInfo MediaInfo::FromSource(std::optional<std::string> url, std::optional<std::string> title, MediaType type,
                                MediaFormat format) {
    MediaSource source;
    source.url = std::move(url);
    return FromSources(std::make_shared<std::vector<MediaSource>>(1, std::move(source)), std::move(title), type,
                       format);
}

MediaInfo MediaInfo::FromSources(MediaSourceArray sources, std::optional<std::string> title, MediaType type,
                                 MediaFormat format) {
    MediaInfo info;
    info.id = std::string();
    info.title = std::move(title);
    info.type = type;
    info.sources = std::move(sources);
    info.format = format;
    return info;
}

} // namespace Vesk::Data
