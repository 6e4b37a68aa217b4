#pragma once

#include "app/CommandLineOptions.h"
#include "app/ProgramExit.h"

#include <string_view>
#include <variant>
#include <vector>

namespace App {

// Reads the command line:
//   talvo-vesk [--media-host URL] [--site-host URL] [--analytics-url URL] [--window WxH] [FILE|LINK]
// An option's value follows it as the next argument or after "="; "--" ends the options. A later option
// replaces an earlier one.
class OptionsParser {
public:
    // The arguments after the program's name. Gives the options, or how the program ends: usage or version
    // with Success, or one line naming the mistake with UsageError.
    static std::variant<CommandLineOptions, ProgramExit> Parse(const std::vector<std::string_view>& arguments,
                                                               std::string_view version);

    static std::string Usage();
};

} // namespace App
