/*
 * Turns a command-line argument into a link: text with a scheme passes unchanged, anything else
 * becomes a file link.
 */
#include "platform/linux/LaunchLink.h"

#include "platform/net/Uri.h"

namespace Platform {
namespace {

// Plain ASCII ranges, so the locale has no say.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<std::string> LaunchLink::FromArgument(std::string_view argument) {
    if (argument.find('\0') != std::string_view::npos) return std::nullopt;
    if (argument.empty()) return std::string();
    if (HasScheme(argument)) return std::string(argument);
    // Taken from the working folder; "." and ".." go by their letters alone, as in any URI.
    return Uri::FromLocalPath(argument).ToString();
}

bool LaunchLink::HasScheme(std::string_view text) {
    if (text.empty() || !IsLetter(text.front())) return false;
    for (size_t index = 1; index < text.size(); ++index) {
        const char c = text[index];
        // The colon must precede any character foreign to a scheme: "my file:1" fails at the blank
        // and is a path.
        if (c == ':') return true;
        if (!IsLetter(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

} // namespace Platform
