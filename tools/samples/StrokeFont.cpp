/*
 * Finds how strongly a point is inked by a text, from polylines in a fixed glyph table. Coverage
 * lays the characters out from the left, takes the distance to the nearest stroke segment and
 * turns it into a soft edge. Width adds up the same advances, so that measured and drawn texts
 * agree.
 */
#include "samples/StrokeFont.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace Samples {
namespace {

using Polyline = std::vector<glm::vec2>;

// `advance` is the cell's width plus a gap of 1.5 units, 4 + 1.5 = 5.5 for a letter; Width takes
// the same gap off again.
struct Glyph {
    char character;
    float advance;
    std::vector<Polyline> strokes;
};

// A closed ring of `corners` points around a centre, for the degree sign.
Polyline Ring(glm::vec2 centre, float radius, int corners) {
    Polyline ring;
    for (int corner = 0; corner <= corners; ++corner) {
        const float angle = 6.2831853f * static_cast<float>(corner) / static_cast<float>(corners);
        ring.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return ring;
}

const std::vector<Glyph>& Glyphs() {
    // Built on the first call, once even when several threads arrive together. A colon's dot is
    // the same point twice, since a lone point would form no segment and draw nothing.
    static const std::vector<Glyph> glyphs = {
        {'N', 5.5f, {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}}},
        {'E', 5.5f, {{{4, 6}, {0, 6}, {0, 0}, {4, 0}}, {{0, 3}, {3, 3}}}},
        {'S', 5.5f, {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}},
        {'W', 5.5f, {{{0, 6}, {1, 0}, {2, 4}, {3, 0}, {4, 6}}}},
        {'0', 5.5f, {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'1', 5.5f, {{{1, 5}, {2, 6}, {2, 0}}, {{1, 0}, {3, 0}}}},
        {'2', 5.5f, {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {0, 0}, {4, 0}}}},
        {'3',
         5.5f,
         {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {1.5f, 3}},
          {{3, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}},
        {'4', 5.5f, {{{3, 0}, {3, 6}, {0, 2}, {4, 2}}}},
        {'5', 5.5f, {{{4, 6}, {0, 6}, {0, 3.5f}, {3, 3.5f}, {4, 2.5f}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}},
        {'6',
         5.5f,
         {{{4, 5},
           {3, 6},
           {1, 6},
           {0, 5},
           {0, 1},
           {1, 0},
           {3, 0},
           {4, 1},
           {4, 2.5f},
           {3, 3.5f},
           {1, 3.5f},
           {0, 2.5f}}}},
        {'7', 5.5f, {{{0, 6}, {4, 6}, {1.5f, 0}}}},
        {'8',
         5.5f,
         {{{1, 3},
           {0, 4},
           {0, 5},
           {1, 6},
           {3, 6},
           {4, 5},
           {4, 4},
           {3, 3},
           {1, 3},
           {0, 2},
           {0, 1},
           {1, 0},
           {3, 0},
           {4, 1},
           {4, 2},
           {3, 3}}}},
        {'9',
         5.5f,
         {{{0, 1},
           {1, 0},
           {3, 0},
           {4, 1},
           {4, 5},
           {3, 6},
           {1, 6},
           {0, 5},
           {0, 3.5f},
           {1, 2.5f},
           {3, 2.5f},
           {4, 3.5f}}}},
        {':', 2.5f, {{{0.75f, 1.5f}, {0.75f, 1.5f}}, {{0.75f, 4.5f}, {0.75f, 4.5f}}}},
        {StrokeFont::Degree, 3.5f, {Ring({1.0f, 5.0f}, 0.9f, 10)}},
        {' ', 3.0f, {}},
    };
    return glyphs;
}

// Null for a character without a glyph, such as a lower-case letter; both callers then skip it
// without advancing.
const Glyph* Find(char character) {
    for (const auto& glyph : Glyphs())
        if (glyph.character == character) return &glyph;
    return nullptr;
}

float SegmentDistance(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    const float length = glm::dot(along, along);
    // Holding `t` to 0..1 gives the round ends: for (7, 4) against (0, 0) to (4, 0) it is 28 / 16
    // = 1.75, held to 1, and the distance is 5. `length` is squared, and zero for a dot, which
    // must not be divided by.
    const float t = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (from + t * along));
}

float GlyphDistance(const Glyph& glyph, glm::vec2 point) {
    float nearest = 1e9f;
    for (const auto& stroke : glyph.strokes)
        for (size_t index = 1; index < stroke.size(); ++index)
            nearest = std::min(nearest, SegmentDistance(point, stroke[index - 1], stroke[index]));
    return nearest;
}

} // namespace

float StrokeFont::Width(std::string_view text) {
    float width = 0;
    for (const char character : text)
        if (const Glyph* glyph = Find(character)) width += glyph->advance;
    // The last glyph's gap is no part of the text.
    return std::max(0.0f, width - 1.5f);
}

float StrokeFont::Coverage(std::string_view text, glm::vec2 point, float halfWidth, float softness) {
    const float margin = halfWidth + softness;
    if (point.y < -margin || point.y > GlyphHeight + margin || point.x < -margin) return 0;
    float left = 0;
    float nearest = 1e9f;
    for (const char character : text) {
        const Glyph* glyph = Find(character);
        if (!glyph) continue;
        // The cell is widened by the margin because a stroke's thickness and fade reach past it;
        // where two cells overlap, the nearer stroke wins.
        if (point.x > left - margin && point.x < left + glyph->advance + margin)
            nearest = std::min(nearest, GlyphDistance(*glyph, point - glm::vec2(left, 0)));
        left += glyph->advance;
    }
    // The fade is centred on the stroke's edge: with `halfWidth` 0.5 and `softness` 0.2, a
    // distance of 0.4 gives 1, 0.5 gives 0.5 and 0.6 gives 0. The floor avoids dividing by zero
    // when `softness` is 0.
    const float edge = std::max(softness, 1e-4f);
    return std::clamp((halfWidth + edge * 0.5f - nearest) / edge, 0.0f, 1.0f);
}

} // namespace Samples
