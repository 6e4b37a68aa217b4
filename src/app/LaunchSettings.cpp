/*
 * Merges the two sources of settings, with the command line on top. Resolve parses the arguments
 * first and returns early on a ProgramExit, then checks that the target can become a link, and
 * only after that reads the file and lays the given addresses over its values.
 */
#include "app/LaunchSettings.h"
#include "app/OptionsParser.h"
#include "app/SettingsFile.h"
#include "platform/linux/LaunchLink.h"

namespace App {

std::variant<LaunchSettings, ProgramExit> LaunchSettings::Resolve(const std::vector<std::string_view>& arguments,
                                                                  std::string_view version,
                                                                  const std::filesystem::path& settingsFile) {
    auto parsed = OptionsParser::Parse(arguments, version);
    if (auto* exit = std::get_if<ProgramExit>(&parsed)) return std::move(*exit);
    auto& options = std::get<CommandLineOptions>(parsed);
    const auto launchLink = Platform::LaunchLink::FromArgument(options.target.value_or(""));
    if (!launchLink)
        return ProgramExit{ProgramExit::UsageError, "talvo-vesk: the FILE or LINK holds a NUL character\n"};

    LaunchSettings settings;
    settings.hosts = SettingsFile::Read(settingsFile);
    // Only an address that was given replaces the file's; an absent one leaves that value, which
    // may be empty.
    if (options.mediaHost) settings.hosts.mediaHost = std::move(*options.mediaHost);
    if (options.siteHost) settings.hosts.siteHost = std::move(*options.siteHost);
    if (options.analyticsUrl) settings.hosts.analyticsUrl = std::move(*options.analyticsUrl);
    settings.window = options.window;
    settings.startInVr = options.startInVr;
    settings.target = options.target.value_or("");
    settings.launchLink = *launchLink;
    return settings;
}

} // namespace App
