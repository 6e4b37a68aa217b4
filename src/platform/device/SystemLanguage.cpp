/*
 * Translates between SystemLanguage values, their printed names and language codes by searching
 * two constant tables. The name table serves both directions and holds one entry per value, while
 * the code table is read from code to language only and may list a language several times. A new
 * language needs an entry in both.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace Platform {
namespace {

using enum SystemLanguage;

// The texts are stored as plain character pointers, which is why the searches wrap them in a
// string view: comparing the pointers themselves would not compare the text.
constexpr std::array names = {
    std::pair{Unknown, "Unknown"},       std::pair{Arabic, "Arabic"},
    std::pair{Chinese, "Chinese"},       std::pair{Czech, "Czech"},
    std::pair{Danish, "Danish"},         std::pair{Dutch, "Dutch"},
    std::pair{English, "English"},       std::pair{Finnish, "Finnish"},
    std::pair{French, "French"},         std::pair{German, "German"},
    std::pair{Greek, "Greek"},           std::pair{Hebrew, "Hebrew"},
    std::pair{Hindi, "Hindi"},           std::pair{Hungarian, "Hungarian"},
    std::pair{Indonesian, "Indonesian"}, std::pair{Italian, "Italian"},
    std::pair{Japanese, "Japanese"},     std::pair{Korean, "Korean"},
    std::pair{Norwegian, "Norwegian"},   std::pair{Polish, "Polish"},
    std::pair{Portuguese, "Portuguese"}, std::pair{Romanian, "Romanian"},
    std::pair{Russian, "Russian"},       std::pair{Spanish, "Spanish"},
    std::pair{Swedish, "Swedish"},       std::pair{Thai, "Thai"},
    std::pair{Turkish, "Turkish"},       std::pair{Ukrainian, "Ukrainian"},
    std::pair{Vietnamese, "Vietnamese"},
};

// ISO 639 codes. Some languages go by more than one: Norwegian by its two written standards, and Hebrew and
// Indonesian also by the older codes that some systems still report.
constexpr std::array codes = {
    std::pair{"ar", Arabic},    std::pair{"zh", Chinese},   std::pair{"cs", Czech},      std::pair{"da", Danish},
    std::pair{"nl", Dutch},     std::pair{"en", English},   std::pair{"fi", Finnish},    std::pair{"fr", French},
    std::pair{"de", German},    std::pair{"el", Greek},     std::pair{"he", Hebrew},     std::pair{"iw", Hebrew},
    std::pair{"hi", Hindi},     std::pair{"hu", Hungarian}, std::pair{"id", Indonesian}, std::pair{"in", Indonesian},
    std::pair{"it", Italian},   std::pair{"ja", Japanese},  std::pair{"ko", Korean},     std::pair{"no", Norwegian},
    std::pair{"nb", Norwegian}, std::pair{"nn", Norwegian}, std::pair{"pl", Polish},     std::pair{"pt", Portuguese},
    std::pair{"ro", Romanian},  std::pair{"ru", Russian},   std::pair{"es", Spanish},    std::pair{"sv", Swedish},
    std::pair{"th", Thai},      std::pair{"tr", Turkish},   std::pair{"uk", Ukrainian},  std::pair{"vi", Vietnamese},
};

} // namespace

std::string_view EnumName(SystemLanguage language) {
    // The projection compares just the language of each pair.
    const auto found = std::ranges::find(names, language, &decltype(names)::value_type::first);
    return found == names.end() ? std::string_view() : found->second;
}

// Case matters here, unlike for codes: "German" is found, "german" is not. "Unknown" is a listed
// name and gives the value Unknown, which differs from the empty result for a name that is not in
// the table.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    const auto found =
        std::ranges::find_if(names, [&](const auto& entry) { return std::string_view(entry.second) == name; });
    if (found == names.end()) return std::nullopt;
    return found->first;
}

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    // A copy, since the view's characters cannot be changed. "DE" becomes "de" and matches German.
    std::string lower(code);
    // ASCII only: the system's locale must not change how a locale name is read.
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
    const auto found =
        std::ranges::find_if(codes, [&](const auto& entry) { return std::string_view(entry.first) == lower; });
    // The whole code has to match, so "deu", "de_DE" and an empty code all give Unknown; callers
    // cut a locale name down to its language first.
    return found == codes.end() ? Unknown : found->second;
}

} // namespace Platform
