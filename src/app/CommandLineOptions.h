#pragma once

#include <optional>
#include <string>

namespace App {

// A window size in pixels, as given by --window WIDTHxHEIGHT.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// What the command line asked for. An absent field was not given; a given address has passed HostAddress.
struct CommandLineOptions {
    std::optional<std::string> mediaHost;
    std::optional<std::string> siteHost;
    std::optional<std::string> analyticsUrl;
    std::optional<WindowSize> window;
    std::optional<std::string> target; // the file or link to open at start
    bool startInVr = false;
};

} // namespace App
