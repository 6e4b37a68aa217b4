#pragma once

#include "platform/device/SystemLanguage.h"

#include <optional>
#include <string>

namespace Platform {

// The locale settings of the process environment, as the C library and message catalogues read them. Each is a
// locale name such as "de_DE.UTF-8"; absent when the variable is not set. Taken as values, so that a test can
// hand in any combination.
struct LocaleEnvironment {
    std::optional<std::string> all;      // LC_ALL
    std::optional<std::string> messages; // LC_MESSAGES
    std::optional<std::string> lang;     // LANG
    std::optional<std::string> language; // LANGUAGE: locale names in order of preference, separated by colons

    // The variables of this process as they are now.
    static LocaleEnvironment FromProcess();

    // The language the user reads messages in. The locale is the first set, non-empty one of LC_ALL,
    // LC_MESSAGES and LANG. The portable locale ("C", "POSIX", also with a code set) or none at all gives
    // Unknown, and then LANGUAGE is ignored, as message catalogues ignore it. Otherwise the first entry of
    // LANGUAGE that names a known language wins, and failing that the locale's own language.
    SystemLanguage Language() const;
};

} // namespace Platform
