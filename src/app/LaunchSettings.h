#pragma once

#include "app/CommandLineOptions.h"
#include "app/HostSettings.h"
#include "app/ProgramExit.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace App {

// Everything the program starts with: the service addresses, each from the command line or else from the
// settings file, the window size asked for and the file or link to open.
struct LaunchSettings {
    HostSettings hosts;
    std::optional<WindowSize> window; // absent: the platform's choice
    std::string target;               // as given; empty: open the home screen
    std::string launchLink;           // the target as a link, a path as its file:// URL; empty when none
    bool startInVr = false;           // --vr: the viewer's mode from the first frame

    // Reads the command line (the arguments after the program's name) and then the settings file. Gives the
    // settings, or how the program ends at once. The file is not read when the program ends.
    static std::variant<LaunchSettings, ProgramExit> Resolve(const std::vector<std::string_view>& arguments,
                                                             std::string_view version,
                                                             const std::filesystem::path& settingsFile);
};

} // namespace App
