/*
 * Turns the arguments into CommandLineOptions in one pass, stopping at the first mistake or at a
 * request for help or the version. Parse sorts each argument into target, end marker or option,
 * looks options up in the Options table, and takes a value from after "=" or from the next
 * argument. Windows go through ParseWindow and ParseSide, addresses through HostAddress::Problem,
 * so a returned window or address has passed its check. Mistake gives the errors their common
 * one-line shape.
 */
#include "app/OptionsParser.h"
#include "app/HostAddress.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>

namespace App {
namespace {

constexpr std::string_view ProgramName = "talvo-vesk";
// Larger than any screen, small enough that a typo does not ask for a giant window.
constexpr int MaximumWindowSide = 16384;

enum class OptionKind { MediaHost, SiteHost, AnalyticsUrl, Window, Vr, Help, Version };

struct Option {
    std::string_view name;
    OptionKind kind;
    std::string_view valueName; // empty when the option takes no value
};

// Names are matched whole, so an abbreviation such as "--win" is an unknown option; "-h" and
// "--help" are two names for one kind.
constexpr std::array Options = {
    Option{"--media-host", OptionKind::MediaHost, "URL"},
    Option{"--site-host", OptionKind::SiteHost, "URL"},
    Option{"--analytics-url", OptionKind::AnalyticsUrl, "URL"},
    Option{"--window", OptionKind::Window, "WxH"},
    Option{"--vr", OptionKind::Vr, ""},
    Option{"--help", OptionKind::Help, ""},
    Option{"-h", OptionKind::Help, ""},
    Option{"--version", OptionKind::Version, ""},
};

const Option* FindOption(std::string_view name) {
    for (const auto& option : Options)
        if (option.name == name) return &option;
    return nullptr;
}

ProgramExit Mistake(std::string_view what) {
    return {ProgramExit::UsageError, fmt::format("{}: {} (see {} --help)\n", ProgramName, what, ProgramName)};
}

std::optional<int> ParseSide(std::string_view text) {
    // from_chars would take a sign, and "+5" or "-5" are no sizes.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int side = 0;
    // Parsing stops at the first character that is no digit, and overflow is reported as an error.
    // The whole text must be used up: "720x2" stops after 720 and is refused, while "16385" is
    // read in full but fails the range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < 1 || side > MaximumWindowSide)
        return std::nullopt;
    return side;
}

// "1280x720" splits at index 4 into "1280" and "720". A missing side, as in "1280x", reaches
// ParseSide as an empty text and fails there.
std::optional<WindowSize> ParseWindow(std::string_view text) {
    const auto separator = text.find_first_of("xX");
    if (separator == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, separator));
    const auto height = ParseSide(text.substr(separator + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

std::optional<std::string>* AddressField(CommandLineOptions& options, OptionKind kind) {
    switch (kind) {
    case OptionKind::MediaHost: return &options.mediaHost;
    case OptionKind::SiteHost: return &options.siteHost;
    case OptionKind::AnalyticsUrl: return &options.analyticsUrl;
    default: return nullptr;
    }
}

} // namespace

std::variant<CommandLineOptions, ProgramExit> OptionsParser::Parse(const std::vector<std::string_view>& arguments,
                                                                   std::string_view version) {
    CommandLineOptions options;
    bool optionsEnded = false;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // A lone "-", an empty argument and whatever follows "--" count as the target, so "--
        // --vr" asks to open something named "--vr".
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            // Unlike a repeated option, a second target is an error and not a replacement.
            if (options.target)
                return Mistake(fmt::format("give one FILE or LINK, not both '{}' and '{}'", *options.target, argument));
            options.target = std::string(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        // Only the first "=" splits, so a URL keeps its own. "--window=1280x720" gives the name
        // "--window" and the value "1280x720"; without "=", npos makes substr return the whole
        // argument.
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = FindOption(name);
        if (!option) return Mistake(fmt::format("unknown option '{}'", name));
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = argument.substr(equals + 1);
        // An empty value still counts as given, so "--vr=" is refused too.
        if (option->valueName.empty() && value) return Mistake(fmt::format("option '{}' takes no value", name));
        // An option in place of the value means the value was left out.
        if (!option->valueName.empty() && !value) {
            // Only a leading "--" is taken for an option here; a text such as "-5" is consumed as
            // the value and left to that value's own check.
            if (index + 1 == arguments.size() || arguments[index + 1].starts_with("--"))
                return Mistake(fmt::format("option '{}' needs a value: {} {}", name, name, option->valueName));
            value = arguments[++index];
        }

        // Set for every option with a value name, by the reading above.
        const std::string_view text = value.value_or(std::string_view());
        switch (option->kind) {
        // Ends at once: later arguments are not looked at, but an earlier mistake has already been
        // returned.
        case OptionKind::Help: return ProgramExit{ProgramExit::Success, Usage()};
        case OptionKind::Version:
            return ProgramExit{ProgramExit::Success, fmt::format("{} {}\n", ProgramName, version)};
        case OptionKind::Vr: options.startInVr = true; break;
        case OptionKind::Window:
            options.window = ParseWindow(text);
            if (!options.window)
                return Mistake(fmt::format("{} wants WIDTHxHEIGHT in pixels, from 1 to {}, such as 1280x720, not '{}'",
                                           name, MaximumWindowSide, text));
            break;
        default:
            // Reached by the three address kinds alone, for which AddressField gives a field. A
            // new kind without an address needs its own case above, or the assignment below would
            // go through a null pointer.
            if (const auto problem = HostAddress::Problem(text))
                return Mistake(fmt::format("{} '{}' is not usable: {}", name, text, *problem));
            *AddressField(options, option->kind) = std::string(text);
            break;
        }
    }
    return options;
}

// The text is a format string, so a literal brace added to it must be doubled.
std::string OptionsParser::Usage() {
    return fmt::format(R"(Usage: {0} [OPTION...] [FILE|LINK]
Views flat, 180°, 360° and stereoscopic videos and photos, from a file or a link.

Options:
  --media-host URL     the server of the home feed and of media documents
  --site-host URL      the web site whose links open in the app
  --analytics-url URL  where usage events are sent
  --window WxH         the window's size in pixels, such as 1280x720
  --vr                 start in VR mode, for a phone in a viewer (at a desk the
                       mouse turns the head)
  -h, --help           show this help and exit
  --version            show the version and exit

The three addresses are http or https URLs. They may also be set in
$XDG_CONFIG_HOME/{0}/settings.json (~/.config/{0}/settings.json when the
variable is unset), an object with "media_host", "site_host" and
"analytics_url"; an option given here wins over the file.
)",
                       ProgramName);
}

} // namespace App
