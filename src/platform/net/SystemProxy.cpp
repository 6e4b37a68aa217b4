#include "platform/net/SystemProxy.h"

#include "platform/base/Log.h"

#include <gio/gio.h>

#include <array>
#include <memory>
#include <string_view>

namespace Platform {
namespace {

struct StrvFree {
    void operator()(gchar** list) const { g_strfreev(list); }
};

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

// The proxy kinds the transport speaks, under the names the system's resolver uses.
std::optional<std::string> ForTransport(std::string_view proxy) {
    constexpr std::array direct{"http://", "https://", "socks4://", "socks4a://", "socks5://", "socks5h://"};
    for (std::string_view prefix : direct)
        if (proxy.starts_with(prefix)) return std::string(proxy);
    // A plain "socks" proxy leaves the version open; 5 with names resolved by the proxy is the common one.
    if (proxy.starts_with("socks://")) return "socks5h://" + std::string(proxy.substr(8));
    return std::nullopt;
}

} // namespace

std::optional<std::string> SystemProxy::For(const Uri& address) {
    GProxyResolver* resolver = g_proxy_resolver_get_default(); // owned by GIO
    // Without a settings back end GIO answers "direct" to everything, which would hide http_proxy.
    if (!resolver || !g_proxy_resolver_is_supported(resolver)) return std::nullopt;
    // The resolver (maybe a PAC script) has no business with user names and passwords.
    const std::string redacted = address.Redacted();
    GError* rawError = nullptr;
    std::unique_ptr<gchar*, StrvFree> proxies(g_proxy_resolver_lookup(resolver, redacted.c_str(), nullptr, &rawError));
    std::unique_ptr<GError, ErrorFree> error(rawError);
    if (!proxies) {
        Log::Debug("[SystemProxy] No proxy settings for {}: {}", redacted, error ? error->message : "no answer");
        return std::nullopt;
    }
    for (gchar** proxy = proxies.get(); *proxy; ++proxy) {
        const std::string_view candidate(*proxy);
        if (candidate == "direct://") return std::string();
        if (auto usable = ForTransport(candidate)) return usable;
    }
    return std::nullopt;
}

} // namespace Platform
