#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Opens addresses outside the app: the system's browser for http and https, and the app's page of the system
// settings for "app-settings:". Nothing else is opened, and no shell is involved. Without an installed opener (in
// tests, say) nothing opens. Main thread; opening does not wait for the browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenBrowser(const std::string& url) = 0;
    virtual void OpenAppSettings() = 0;
};

class UrlOpener {
public:
    static constexpr std::string_view AppSettingsUrl = "app-settings:";

    // The opener must outlive its installation; null removes it.
    static void Install(IUrlOpener* opener) { _opener = opener; }
    // False when the address is refused (another scheme, a malformed address or a line break in it) or nothing
    // is installed; the refusal is logged without the address's user name and password.
    static bool Open(std::string_view url);

private:
    static inline IUrlOpener* _opener = nullptr;
};

} // namespace Platform
