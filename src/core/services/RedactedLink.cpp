#include "core/services/RedactedLink.h"

#include "platform/net/Uri.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace Vesk::Services {
namespace {

// A token of the text, plain or percent-encoded; escapes compare without regard to case.
struct Token {
    std::string_view plain;
    std::string_view encoded;
};

constexpr Token SchemeEnd{"://", "%3A%2F%2F"};
constexpr Token UserInfoEnd{"@", "%40"};
// Where an authority ends: the path, the query, the fragment, or the next parameter of an enclosing query.
constexpr std::array AuthorityEnds{Token{"/", "%2F"}, Token{"?", "%3F"}, Token{"#", "%23"}, Token{"&", "%26"}};

bool MatchesAt(std::string_view text, size_t at, std::string_view token) {
    if (text.size() - at < token.size()) return false;
    return std::equal(token.begin(), token.end(), text.begin() + static_cast<long>(at), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

// The length of the token at that place, or 0.
size_t TokenAt(std::string_view text, size_t at, const Token& token) {
    if (MatchesAt(text, at, token.plain)) return token.plain.size();
    if (MatchesAt(text, at, token.encoded)) return token.encoded.size();
    return 0;
}

// Removes the user information of the authority that begins at `start`; gives where the authority ends.
size_t StripUserInfo(std::string& text, size_t start) {
    std::optional<size_t> userInfoEnd;
    size_t at = start;
    while (at < text.size()) {
        const bool ends = std::ranges::any_of(AuthorityEnds, [&](const Token& end) { return TokenAt(text, at, end); });
        if (ends) break;
        // The last "@" counts, as a password may hold an unescaped one.
        if (const size_t length = TokenAt(text, at, UserInfoEnd)) {
            userInfoEnd = at + length;
            at += length;
            continue;
        }
        ++at;
    }
    if (!userInfoEnd) return at;
    text.erase(start, *userInfoEnd - start);
    return start;
}

} // namespace

std::string RedactedLink::From(std::string_view link) {
    std::string text = Platform::Uri::ForLog(link);
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = TokenAt(text, at, SchemeEnd))
            at = StripUserInfo(text, at + length);
        else
            ++at;
    }
    return text;
}

} // namespace Vesk::Services
