#pragma once

#include "platform/ui/Text.h"

#include <string>

namespace Platform {

// A Material icon: a text in the "Material Icons" font at 24 units, centred, on one line. Set it by the
// icon's code point (0xE8B8 is "settings") or by its name, which the font turns into the icon. Main thread.
class Icon : public Text {
public:
    Icon();
    void SetCodePoint(char32_t codePoint);
    void SetName(std::string name) { SetText(std::move(name)); }
};

} // namespace Platform
