#include "core/utils/SafeText.h"

#include "media/AsciiCase.h"

#include <array>

namespace Vesk::Utils {
namespace {

// How an address's parts are written: plainly, or percent-encoded when the address is a query value.
struct Spelling {
    std::string_view schemeEnd; // "://"
    std::array<std::string_view, 4> authorityEnds;
    std::string_view at;
};

constexpr Spelling Plain{"://", {"/", "?", "#", "&"}, "@"};
constexpr Spelling Encoded{"%3a%2f%2f", {"%2f", "%3f", "%23", "&"}, "%40"};

// The authority after `start` (in the lower-cased text) ends at the first of the spelling's ends.
std::size_t AuthorityEnd(std::string_view lower, std::size_t start, const Spelling& spelling) {
    std::size_t end = lower.size();
    for (const auto mark : spelling.authorityEnds) {
        const auto found = lower.find(mark, start);
        if (found != std::string_view::npos && found < end) end = found;
    }
    return end;
}

// Removes the user information of every authority written in the spelling. Positions in the lower-cased copy
// are those of the original, since folding keeps every byte in its place.
std::string WithoutUserInformation(std::string text, const Spelling& spelling) {
    std::size_t searchFrom = 0;
    for (;;) {
        const std::string lower = Utils::ToLowerAscii(text);
        const auto schemeEnd = lower.find(spelling.schemeEnd, searchFrom);
        if (schemeEnd == std::string::npos) return text;
        const auto start = schemeEnd + spelling.schemeEnd.size();
        const auto end = AuthorityEnd(lower, start, spelling);
        // The last "@" ends the user information: a password may hold one of its own.
        const auto at = std::string_view(lower).substr(start, end - start).rfind(spelling.at);
        if (at != std::string_view::npos) text.erase(start, at + spelling.at.size());
        searchFrom = start;
    }
}

} // namespace

std::string SafeText::Of(std::optional<std::string_view> text) {
    if (!text) return {};
    std::string result = WithoutUserInformation(WithoutUserInformation(std::string(*text), Plain), Encoded);
    for (std::size_t position = result.find('\0'); position != std::string::npos;
         position = result.find('\0', position + 2))
        result.replace(position, 1, "\\0");
    return result;
}

} // namespace Vesk::Utils
