#include "views/widgets/TextShortening.h"

namespace {

struct CodePoint {
    char32_t value = 0xFFFD;
    std::size_t bytes = 1;
};

// The code point at the start of the text; an invalid or cut-off sequence is one byte of U+FFFD.
CodePoint Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || length > text.size()) return {};
    if (length == 1) return {lead, 1};
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {};
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, length};
}

std::size_t Utf16Units(char32_t value) { return value >= 0x10000 ? 2 : 1; }

// Code points that belong to the character before them: combining marks, the zero-width joiner and what it
// joins, variation selectors and skin-tone modifiers.
bool ExtendsPrevious(char32_t value) {
    return (value >= 0x0300 && value <= 0x036F) || (value >= 0x0483 && value <= 0x0489) ||
           (value >= 0x0591 && value <= 0x05BD) || (value >= 0x064B && value <= 0x065F) ||
           (value >= 0x0900 && value <= 0x0903) || (value >= 0x093A && value <= 0x094F) ||
           (value >= 0x1AB0 && value <= 0x1AFF) || (value >= 0x1DC0 && value <= 0x1DFF) || value == 0x200C ||
           value == 0x200D || (value >= 0x20D0 && value <= 0x20FF) || (value >= 0xFE00 && value <= 0xFE0F) ||
           (value >= 0xFE20 && value <= 0xFE2F) || (value >= 0x1F3FB && value <= 0x1F3FF) ||
           (value >= 0xE0100 && value <= 0xE01EF);
}

} // namespace

std::size_t TextShortening::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        const CodePoint point = Decode(text);
        units += Utf16Units(point.value);
        text.remove_prefix(point.bytes);
    }
    return units;
}

std::string TextShortening::Shorten(std::string_view text, std::size_t maxUnits, std::string_view ellipsis) {
    if (Utf16Length(text) <= maxUnits) return std::string(text);
    std::size_t units = 0, offset = 0;
    for (;;) {
        // One character: a code point with the marks, joined code points and modifiers that follow it.
        CodePoint point = Decode(text.substr(offset));
        std::size_t end = offset + point.bytes, characterUnits = Utf16Units(point.value);
        while (end < text.size()) {
            const CodePoint next = Decode(text.substr(end));
            if (!ExtendsPrevious(next.value) && point.value != 0x200D) break;
            end += next.bytes;
            characterUnits += Utf16Units(next.value);
            point = next;
        }
        if (units + characterUnits > maxUnits) break;
        units += characterUnits;
        offset = end;
    }
    std::string shortened(text.substr(0, offset));
    shortened += ellipsis;
    return shortened;
}
