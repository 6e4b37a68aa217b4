#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Shortens UTF-8 texts to a length counted in UTF-16 units, the measure the feed's limits are given in, so that a
// letter outside the Basic Multilingual Plane counts twice. A cut never falls inside a character: not inside a
// UTF-8 sequence or a surrogate pair, and not between a letter and the marks, joiners or modifiers that belong to
// it; the text is then cut a little earlier. A byte that is no valid UTF-8 counts as one unit, as its replacement
// character would.
class TextShortening {
public:
    // The text whole when it has at most `maxUnits` units; otherwise its longest start of at most that many units
    // that ends between two characters, followed by `ellipsis`.
    static std::string Shorten(std::string_view text, std::size_t maxUnits, std::string_view ellipsis = "...");
    // The text's length in UTF-16 units.
    static std::size_t Utf16Length(std::string_view text);
};
