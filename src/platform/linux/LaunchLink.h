#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The launch link made of the FILE or LINK given on the command line.
//
// An argument that begins with a URI scheme and a colon ("talvovr:", "file:", "https:", any other) is a link
// and is handed over unchanged. Anything else is a local path: made absolute against the working folder and
// handed over as a percent-encoded file:// link, so that blanks, "%", "#" and letters of any script survive the
// trip. A file whose name looks like a scheme, such as "take:1.mp4", is reached as "./take:1.mp4".
class LaunchLink {
public:
    // Empty for an empty argument. Nothing for an argument no link can be made of: one holding a NUL, which no
    // command line can carry, so that it came from somewhere it should not have.
    static std::optional<std::string> FromArgument(std::string_view argument);

    // Whether the text begins with a URI scheme (a letter, then letters, digits, "+", "-" or ".") and a colon.
    static bool HasScheme(std::string_view text);
};

} // namespace Platform
