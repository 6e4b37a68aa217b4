#pragma once

#include <string>
#include <string_view>

namespace Vesk::Utils {

// Keywords are plain ASCII, so case is folded for ASCII letters only: the result is the same on every
// system whatever its locale, and each byte keeps its position, which lets a match in the folded text be
// checked against the letters of the original.
inline char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = ToLowerAscii(c);
    return result;
}

inline std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = ToUpperAscii(c);
    return result;
}

} // namespace Vesk::Utils
