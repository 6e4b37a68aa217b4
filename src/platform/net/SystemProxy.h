#pragma once

// The proxy the system's settings name for an address. Internal to the HTTP client.

#include "platform/net/Uri.h"

#include <optional>
#include <string>

namespace Platform {

class SystemProxy {
public:
    // Empty for a direct connection, a proxy address ("http://proxy:3128", "socks5h://..."), or absent when the
    // system has no resolver of its own, in which case the transport reads http_proxy and its kin itself.
    // May block (a PAC script, a settings service), so it runs on the HTTP worker thread only.
    static std::optional<std::string> For(const Uri& address);
};

} // namespace Platform
