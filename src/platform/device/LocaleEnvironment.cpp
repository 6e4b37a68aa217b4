/*
 * Works out the user's message language from four environment variables. FromProcess copies them
 * into a plain value, and Language then picks the deciding locale and reads language codes from it
 * and from LANGUAGE without touching the environment again.
 */
#include "platform/device/LocaleEnvironment.h"

#include <cstdlib>
#include <string_view>

namespace Platform {
namespace {

// Copied at once, because a later change to the environment may invalidate what getenv returned.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// A locale name is language[_territory][.codeset][@modifier].
std::string_view LanguagePart(std::string_view localeName) {
    // Without a separator the search gives npos and the whole name remains: "de_DE.UTF-8" and "de"
    // both give "de".
    return localeName.substr(0, localeName.find_first_of("_.@"));
}

bool IsPortableLocale(std::string_view localeName) {
    const auto language = LanguagePart(localeName);
    return language == "C" || language == "POSIX";
}

SystemLanguage LanguageOfLocale(std::string_view localeName) {
    return SystemLanguageFromCode(LanguagePart(localeName));
}

} // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
    // Must follow the field order; all four have the same type, so a swap would still compile.
    return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), Variable("LANGUAGE")};
}

SystemLanguage LocaleEnvironment::Language() const {
    std::string_view locale;
    for (const auto* variable : {&all, &messages, &lang}) {
        if (*variable && !(*variable)->empty()) {
            locale = **variable;
            break;
        }
    }
    if (locale.empty() || IsPortableLocale(locale)) return SystemLanguage::Unknown;

    if (language) {
        std::string_view entries = *language;
        while (!entries.empty()) {
            const auto end = entries.find(':');
            // An empty or unrecognised entry gives Unknown and is passed over: with LANG "de_DE"
            // and LANGUAGE "xx::fr" the result is French.
            const auto found = LanguageOfLocale(entries.substr(0, end));
            if (found != SystemLanguage::Unknown) return found;
            entries = end == std::string_view::npos ? std::string_view() : entries.substr(end + 1);
        }
    }
    return LanguageOfLocale(locale);
}

} // namespace Platform
