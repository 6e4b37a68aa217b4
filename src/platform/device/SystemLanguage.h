#pragma once

#include <optional>
#include <string_view>

namespace Platform {

// The language the device's user works in, as the system reports it. Locale tables name the value that selects
// them, so the values print and read under their names (EnumName, SystemLanguageFromName).
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// The value's name, e.g. "German"; empty for a value outside the enumeration.
std::string_view EnumName(SystemLanguage language);

// The value of that exact name; nothing when no value has it.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

// The language of a two- or three-letter language code in any letter case ("de", "DE", "nb"); Unknown for a
// code of a language that has no value here.
SystemLanguage SystemLanguageFromCode(std::string_view code);

} // namespace Platform
