#pragma once

#include <glm/vec2.hpp>

#include <string_view>

namespace Samples {

// A small line font for the few texts the landscape shows: the compass letters N, E, S and W, the digits, a
// colon and a degree sign. Each glyph is a set of strokes in a cell 4 units wide and 6 tall, drawn with round
// ends, so that a text reads as well on a sign seen from the side as straight on.
class StrokeFont {
public:
    static constexpr float GlyphHeight = 6;
    // The degree sign, which has no single byte of its own in UTF-8.
    static constexpr char Degree = '\x7F';

    // The width of the text in glyph units.
    static float Width(std::string_view text);
    // How much of the point is covered by the text, from 0 to 1. `point` is in glyph units from the text's
    // lower left corner; `halfWidth` is half the stroke's width and `softness` the width of the edge's fade,
    // both in glyph units (about one pixel's footprint keeps the edges smooth).
    static float Coverage(std::string_view text, glm::vec2 point, float halfWidth, float softness);
};

} // namespace Samples
