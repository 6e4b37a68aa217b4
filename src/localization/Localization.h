#pragma once

#include "platform/device/SystemLanguage.h"

#include <string>
#include <vector>

// Which of a locale's fonts a text asks for.
enum class FontWeight { Regular, Bold };

// The texts of one locale, read from the locale tables among the assets and shared, unchanged, by whoever shows
// them. One locale is the base: its items are the keys, and items[i] of every locale is the text of the base's
// key i, so the tables are matched by index alone.
struct Localization {
    // The locale's code, e.g. "de"; remembered as the user's choice when the locale is loaded.
    std::string localeName;
    // The device language that selects this locale on the first run.
    Platform::SystemLanguage systemLanguage = Platform::SystemLanguage::Unknown;
    // Font family names as the text layer knows them, for scripts the default fonts lack; empty when the locale
    // needs no font of its own.
    std::string font;
    std::string boldFont;
    std::vector<std::string> items;
};
