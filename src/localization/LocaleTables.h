#pragma once

#include "localization/Localization.h"

#include <memory>
#include <vector>

// The locales the app offers: the base locale, whose items are the keys, and the selectable locales in the
// order the language picker cycles through them. The first selectable locale is also the one chosen when the
// device language matches none. A table without a base locale means the tables could not be read.
struct LocaleTables {
    std::shared_ptr<const Localization> baseLocalization;
    std::vector<std::shared_ptr<const Localization>> localizations;
};
