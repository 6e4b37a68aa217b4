#pragma once

#include <string>

namespace App {

// The addresses of the services the app talks to. None has a built-in value: each is empty until the settings
// file or the command line gives it, and a feature whose address is empty stays off. Each, when set, is an
// http or https URL.
struct HostSettings {
    std::string mediaHost;    // the server of the home feed and the media documents
    std::string siteHost;     // the web site whose links open in the app
    std::string analyticsUrl; // where usage events are sent
};

} // namespace App
