#include "core/services/MediaInfoService.h"

#include "core/utils/ArgumentError.h"
#include "media/MediaParser.h"
#include "platform/base/JsonRecord.h"
#include "platform/net/Http.h"
#include "platform/net/HttpError.h"

namespace Vesk::Services {

MediaInfoService::MediaInfoService(Platform::HttpLimits limits) : _limits(limits) {}

Platform::Task<Data::MediaInfo> MediaInfoService::LoadAsync(std::string url) {
    CancelLoad();
    _currentLoad = ++_lastLoad;
    if (url.empty()) throw Utils::ArgumentError("URL cannot be empty", "url");
    Platform::HttpRequest request{.url = std::move(url), .limits = _limits};
    request.headers.Set("User-Agent", std::string(UserAgent));
    const Platform::HttpCall call = Platform::Http::Start(std::move(request));
    _cts = call;
    // From here on the service is not touched: it may be gone by the time the answer comes.
    const Platform::HttpResponse response = co_await call.Result();
    if (!response.Ok()) throw Platform::HttpError(response);
    co_return ToMediaInfo(Platform::JsonRecord::Read<Data::LegacyMediaInfoDTO>(response.Text()));
}

void MediaInfoService::CancelLoad() {
    if (_cts) _cts->Cancel();
    _cts.reset();
    _currentLoad = 0;
}

Data::MediaInfo MediaInfoService::ToMediaInfo(const Data::LegacyMediaInfoDTO& document) {
    Data::MediaInfo info;
    info.id = document.id;
    info.title = document.title;
    info.type = Utils::MediaParser::ParseMediaType(document.type);
    // The very array read from the document, so that a source marked as failed shows in every holder.
    info.sources = document.sources;
    info.format.projection = Utils::MediaParser::ParseProjection(document.format.angle);
    info.format.stereo = Utils::MediaParser::ParseStereoPacking(document.format.framePacking);
    info.duration = document.durationSeconds;
    info.imageTimeline = document.imageTimeline;
    return info;
}

} // namespace Vesk::Services
