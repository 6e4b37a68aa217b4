/*
 * Sorts an address into settings page, browser or refusal; the web check comes before the opener
 * check, so a refusal is logged even with no opener installed.
 */
#include "platform/device/UrlOpener.h"

#include "platform/base/Log.h"
#include "platform/net/Uri.h"

namespace Platform {

bool UrlOpener::Open(std::string_view url) {
    // Matched as exact text first, because the web check would refuse its scheme.
    if (url == AppSettingsUrl) {
        if (!_opener) return false;
        _opener->OpenAppSettings();
        return true;
    }
    const auto parsed = Uri::Parse(url);
    const bool web = parsed && (parsed->Scheme() == "http" || parsed->Scheme() == "https") && !parsed->Host().empty() &&
                     url.find_first_of("\r\n") == std::string_view::npos;
    if (!web) {
        Log::Warning("[UrlOpener] Only web addresses are opened, not {}", Uri::ForLog(url));
        return false;
    }
    if (!_opener) return false;
    _opener->OpenBrowser(std::string(url));
    return true;
}

} // namespace Platform
