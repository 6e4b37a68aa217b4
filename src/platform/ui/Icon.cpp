/*
 * Shows an icon as one character of text: the code point is encoded as UTF-8 and passed to the
 * base text, which is given its style at construction.
 */
#include "platform/ui/Icon.h"

namespace Platform {
namespace {

// The first byte's high bits tell the length, and each later byte carries six bits under 0x80.
// 0xE8B8 falls in the three-byte range and becomes 0xEE, 0xA2, 0xB8.
std::string Utf8(char32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return text;
}

TextStyle IconStyle() {
    TextStyle style;
    style.family = "Material Icons";
    style.size = 24;
    style.alignment = Alignment::MiddleCenter;
    style.wrap = TextWrap::NoWrap;
    return style;
}

} // namespace

Icon::Icon() : Text(IconStyle()) {}

void Icon::SetCodePoint(char32_t codePoint) { SetText(Utf8(codePoint)); }

} // namespace Platform
