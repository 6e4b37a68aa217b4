#pragma once

// The media-info service as the opening commands use it, standing in until the service itself joins the tree:
// it loads nothing, and every load fails. It goes when core/services/MediaInfoService.h arrives, whose
// interface it copies.

#include "media/MediaInfo.h"
#include "platform/base/Task.h"

#include <stdexcept>
#include <string>

namespace Platform {

// What awaiting cancelled work raises.
class OperationCancelled : public std::runtime_error {
public:
    explicit OperationCancelled(const std::string& message = "The operation was cancelled")
        : std::runtime_error(message) {}
};

} // namespace Platform

namespace Vesk::Services {

class MediaInfoService {
public:
    Platform::Task<Data::MediaInfo> LoadAsync(std::string url) {
        CancelLoad();
        throw std::runtime_error("no media-info service in this build to load " + url);
        co_return Data::MediaInfo{};
    }
    void CancelLoad() {}
};

} // namespace Vesk::Services
