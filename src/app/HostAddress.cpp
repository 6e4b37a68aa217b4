/*
 * Checks an address in three steps, the scheme, then forbidden characters, then the host, and
 * returns the first problem found as a phrase that callers put into their own messages.
 */
#include "app/HostAddress.h"

#include <algorithm>
#include <cctype>

namespace App {
namespace {

// The prefix must be given in lower case, since only the text is lowered before comparing.
bool StartsWithCaseless(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == expected;
           });
}

} // namespace

std::optional<std::string> HostAddress::Problem(std::string_view text) {
    std::string_view rest;
    if (StartsWithCaseless(text, "https://"))
        rest = text.substr(8);
    else if (StartsWithCaseless(text, "http://"))
        rest = text.substr(7);
    else
        return "it is not an http or https URL";

    const bool unsafe = std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\';
    });
    if (unsafe) return "it holds spaces or characters a URL may not";

    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Past the user information, if any: npos + 1 is 0, the whole authority.
    const std::string_view host = authority.substr(authority.find('@') + 1);
    if (host.empty() || host.front() == ':') return "it names no host";
    return std::nullopt;
}

} // namespace App
