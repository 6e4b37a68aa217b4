#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Vesk::Services {

// A link the app was opened with, at start or while running, as the platform delivered it.
class DeepLinkReceived {
public:
    explicit DeepLinkReceived(std::optional<std::string> url) : _url(std::move(url)) {}

    const std::optional<std::string>& Url() const { return _url; }

private:
    std::optional<std::string> _url;
};

} // namespace Vesk::Services
