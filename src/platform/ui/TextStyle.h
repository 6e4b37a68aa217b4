#pragma once

#include "platform/ui/Alignment.h"

#include <string>

namespace Platform {

enum class FontWeight { Light = 300, Regular = 400, Medium = 500, SemiBold = 600, Bold = 700 };
// Whether lines break at the rect's width (between words, or inside a word too long for a line).
enum class TextWrap { NoWrap, Wrap };
// What happens to text that does not fit the rect: it runs past it, or its end gives way to "…" (at the
// width, and when wrapping, at the last line the height holds).
enum class TextOverflow { Overflow, Ellipsis };

// How a text looks. The family falls back per character to any installed font that has it, so every script
// draws; sizes are in units (Inter at 20, 15 and 13 for titles, body and captions).
struct TextStyle {
    std::string family = "Inter";
    float size = 15;
    FontWeight weight = FontWeight::Regular;
    Alignment alignment = Alignment::UpperLeft;
    TextWrap wrap = TextWrap::Wrap;
    TextOverflow overflow = TextOverflow::Overflow;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
