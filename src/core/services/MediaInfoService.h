#pragma once

#include "core/services/LegacyMediaInfoDTO.h"
#include "media/MediaInfo.h"
#include "platform/base/Task.h"
#include "platform/net/HttpCall.h"
#include "platform/net/HttpRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Services {

// Fetches the media-info document of one medium (the address a feed entry gives as its metaUrl) and turns it
// into a MediaInfo ready to be staged. One load at a time: each new load, and CancelLoad, cancels the one
// before it.
//
// How the opening commands use it, so that the loading flag ends with the load the user is waiting for:
//
//     Task<MediaInfo> load = service.LoadAsync(metaUrl);
//     const std::uint64_t id = service.CurrentLoadId();
//     theater.SetLoading(true);
//     try { info = co_await load; } catch (const Platform::OperationCancelled&) { /* silent */ }
//     if (service.IsCurrent(id)) theater.SetLoading(false);
//
// and opening any other medium, or going home, calls CancelLoad (and clears the flag itself).
//
// Every request goes through the one HTTP client of the process, with User-Agent "Agent/1.0" and nothing
// else of its own. Main thread only; every continuation runs there.
class MediaInfoService {
public:
    static constexpr std::string_view UserAgent = "Agent/1.0";

    // `limits`: what a server may cost a load; nothing answers forever, however quiet, large or looping.
    explicit MediaInfoService(Platform::HttpLimits limits = Platform::HttpLimits::Json());

    // Completes with the medium; fails with Utils::ArgumentError ("URL cannot be empty", parameter "url") for
    // an empty address, Platform::HttpError when no answer came or its status is outside 2xx, and
    // Platform::JsonError for a body that is not such a document (or nests too deep); ends with
    // Platform::OperationCancelled when a later call or CancelLoad cancelled it. Nothing is thrown at the call
    // itself, and nothing is logged: the caller reports. The service may go before the task.
    Platform::Task<Data::MediaInfo> LoadAsync(std::string url);
    // Cancels the load in flight, if any; it then ends with OperationCancelled. No load is current after it.
    void CancelLoad();

    // The load started last, unless CancelLoad came after it; 0 when there is none.
    std::uint64_t CurrentLoadId() const { return _currentLoad; }
    bool IsCurrent(std::uint64_t loadId) const { return loadId != 0 && loadId == _currentLoad; }

    // The medium a media-info document describes, apart from its download.
    static Data::MediaInfo ToMediaInfo(const Data::LegacyMediaInfoDTO& document);

private:
    Platform::HttpLimits _limits;
    // The request of the latest load, kept until the next call so that it can be cancelled.
    std::optional<Platform::HttpCall> _cts;
    std::uint64_t _lastLoad = 0;
    std::uint64_t _currentLoad = 0;
};

} // namespace Vesk::Services
