#pragma once

#include "platform/render/Sprite.h"

#include <string_view>

namespace Platform {

// Quarter turns clockwise.
enum class QuarterTurns { None = 0, One = 1, Two = 2, Three = 3 };

// A Material icon drawn once into a white texture of its own, so that it can be used wherever a sprite goes:
// tinted by an image's colour, or filled in part. `pixels` is its size in texture pixels; draw it no larger
// than that for a crisp edge. Main thread, with a current GL context.
class IconSprite {
public:
    static Sprite Render(std::string_view name, int pixels, QuarterTurns turns = QuarterTurns::None);
};

} // namespace Platform
