#pragma once

#include "platform/base/JsonValue.h"

#include <string>
#include <string_view>

namespace Platform {

enum class JsonLayout { Compact, Indented };

// Turns JSON text into values and back. Input comes from outside (feeds, documents, files), so reading is
// bounded in depth and fails with JsonError rather than running out of stack. Stateless; any thread, so
// documents can be read where they arrive.
class JsonText {
public:
    // Arrays and objects may nest this deep; the root container is level 1.
    static constexpr int MaxDepth = 64;

    // The one value of a whole document. Throws JsonError on malformed text, trailing text or deeper nesting.
    static JsonValue Parse(std::string_view text);

    // Compact output has no blanks at all, so that stored records compare as text.
    static std::string Write(const JsonValue& value, JsonLayout layout = JsonLayout::Compact);
};

} // namespace Platform
