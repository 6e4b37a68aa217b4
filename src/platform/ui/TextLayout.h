#pragma once

#include "platform/base/Math.h"
#include "platform/ui/TextStyle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A text drawn into alpha pixels (one byte each, rows top first, `width` bytes a row). The layout's own
// origin (the top-left corner of its first line's box) lies at `origin` inside the bitmap, which also holds
// whatever of the glyphs reaches beyond the lines' boxes.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    Vec2 origin{0};
    Vec2 logicalSize{0}; // the lines' box, in pixels
    // Whether the box's width was given to the shaper (wrapping, ellipsis): then lines are already aligned
    // across it, otherwise the caller aligns the lines' box.
    bool alignedToWidth = false;
    int lineCount = 0;
};

// Shapes and draws plain text with the system's text engine (any script, right to left too, with font
// fallback). Text is UTF-8; invalid sequences (and NUL characters) show as U+FFFD, and markup shows as typed.
// Lengths are in units, turned into pixels by `pixelsPerUnit`. Main thread.
class TextLayout {
public:
    // The size of the lines' box, in units; `maxWidth` below 0 means no limit.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float pixelsPerUnit, float maxWidth);
    // The text drawn for a rect of `box` units; each call counts in UiStatistics::textRenders.
    static TextBitmap Render(std::string_view text, const TextStyle& style, float pixelsPerUnit, Vec2 box);
    // The text with invalid UTF-8 and NULs replaced by U+FFFD.
    static std::string Sanitised(std::string_view text);
};

} // namespace Platform
