/*
 * Builds the locale tables in two steps: the base document fixes the key order, then each listed
 * locale's texts are laid out in that same order, so that one index fits all the tables. The first
 * locale that loads becomes the fallback for those after it, which makes the order of the list
 * matter. A locale whose document or code fails its checks is skipped, and the loop goes on with
 * the next.
 */
#include "localization/LocaleTableLoader.h"

#include "platform/base/JsonError.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace Log = Platform::Log;
using Platform::JsonValue;

namespace {

// Gives only documents whose root is an object, since the callers look members up by name. The
// size is checked before the content is read, so an oversized file is not taken into memory:
// 1048576 bytes still pass, 1048577 do not.
std::optional<JsonValue> ReadDocument(const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code lets a missing file be logged here instead of throwing out
    // of Load.
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        Log::Error("[LocaleTableLoader] Cannot read {}: {}", file.string(), error.message());
        return std::nullopt;
    }
    if (size > LocaleTableLoader::MaximumFileBytes) {
        Log::Error("[LocaleTableLoader] {} is larger than {} bytes", file.string(),
                   LocaleTableLoader::MaximumFileBytes);
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    JsonValue document;
    try {
        document = Platform::JsonText::Parse(text.str());
    } catch (const Platform::JsonError& failure) {
        Log::Error("[LocaleTableLoader] Cannot read {}: {}", file.string(), failure.what());
        return std::nullopt;
    }
    if (!document.AsObject()) {
        Log::Error("[LocaleTableLoader] {} holds no JSON object", file.string());
        return std::nullopt;
    }
    return document;
}

// An absent member and one that is no text, such as a number, both give an empty string, so
// callers cannot tell them from an empty text.
std::string TextMember(const JsonValue& document, std::string_view name) {
    const auto* member = document.Find(name);
    const auto* text = member ? member->AsText() : nullptr;
    return text ? *text : std::string();
}

// The members of an object member, in document order; none when it is absent or no object.
const JsonValue::Object& ObjectMember(const JsonValue& document, std::string_view name) {
    // Static because a reference is returned; otherwise the result refers into the document, which
    // must outlive its use.
    static const JsonValue::Object none;
    const auto* member = document.Find(name);
    const auto* object = member ? member->AsObject() : nullptr;
    return object ? *object : none;
}

// Letters, digits, "-" and "_": a code names a file of the folder and nothing outside it.
bool IsCode(std::string_view code) {
    // Dots and slashes fail, so "pt-BR" passes while "../de" and an empty code do not.
    return !code.empty() && std::ranges::all_of(code, [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '-' || character == '_';
    });
}

std::shared_ptr<Localization> ReadBase(const JsonValue& document) {
    auto base = std::make_shared<Localization>();
    base->localeName = TextMember(document, "localeName");
    if (base->localeName.empty()) base->localeName = "base";
    std::vector<std::string> repeated;
    for (const auto& [key, note] : ObjectMember(document, "keys")) {
        // A repeated key keeps its first place: a, b, a gives the items a, b, and the second a is
        // only logged.
        if (std::ranges::find(base->items, key) != base->items.end())
            repeated.push_back(key);
        else
            base->items.push_back(key);
    }
    if (!repeated.empty()) Log::Warning("[LocaleTableLoader] Keys listed twice: {}", fmt::join(repeated, ", "));
    return base;
}

std::vector<std::string> ReadCodes(const JsonValue& document) {
    std::vector<std::string> codes;
    if (const auto* list = document.Find("locales"); list && list->AsArray())
        for (const auto& code : *list->AsArray())
            if (code.AsText()) codes.push_back(*code.AsText());
    return codes;
}

using Texts = std::map<std::string, std::string, std::less<>>;

// A value that is no text is logged here and then counts as missing, so the fallback fills it. An
// empty text is kept and shown as empty. Should a key repeat, its last text wins, whereas the base
// keeps the first place.
Texts ReadTexts(const JsonValue& document, const std::string& code, const std::vector<std::string>& keys) {
    Texts texts;
    std::vector<std::string> strays;
    for (const auto& [key, text] : ObjectMember(document, "texts")) {
        if (std::ranges::find(keys, key) == keys.end() || !text.AsText())
            strays.push_back(key);
        else
            texts[key] = *text.AsText();
    }
    if (!strays.empty())
        Log::Warning("[LocaleTableLoader] {} has texts for unknown keys or that are no text: {}", code,
                     fmt::join(strays, ", "));
    return texts;
}

// The texts in the order of the keys, each gap filled from the fallback locale, or with the key without one.
std::vector<std::string> ItemsInKeyOrder(const Texts& texts, const std::string& code,
                                         const std::vector<std::string>& keys, const Localization* fallback) {
    std::vector<std::string> items;
    std::vector<std::string> missing;
    items.reserve(keys.size());
    for (size_t index = 0; index < keys.size(); ++index) {
        if (auto found = texts.find(keys[index]); found != texts.end()) {
            items.push_back(found->second);
            continue;
        }
        missing.push_back(keys[index]);
        // With the keys a, b, c and texts for a and c only, b takes the fallback's items[1]. The
        // index fits because the fallback was built from the same keys and so has one item for
        // each.
        items.push_back(fallback ? fallback->items[index] : keys[index]);
    }
    if (!missing.empty())
        Log::Warning("[LocaleTableLoader] {} has no text for {}; shown {}", code, fmt::join(missing, ", "),
                     fallback ? "in " + fallback->localeName : std::string("as the keys"));
    return items;
}

std::shared_ptr<Localization> ReadLocale(const JsonValue& document, const std::string& code,
                                         const std::vector<std::string>& keys, const Localization* fallback) {
    auto locale = std::make_shared<Localization>();
    locale->localeName = TextMember(document, "localeName");
    if (locale->localeName != code) {
        // A copied file whose code was not changed would otherwise shadow the locale it was copied from.
        Log::Error("[LocaleTableLoader] {}.json carries the code \"{}\"; left out", code, locale->localeName);
        return nullptr;
    }
    const auto languageName = TextMember(document, "systemLanguage");
    // An unknown language costs only a warning: the locale keeps Unknown and can still be loaded
    // by its code or by cycling.
    if (auto language = Platform::SystemLanguageFromName(languageName))
        locale->systemLanguage = *language;
    else
        Log::Warning("[LocaleTableLoader] {} names no known system language: \"{}\"", code, languageName);
    locale->font = TextMember(document, "font");
    locale->boldFont = TextMember(document, "boldFont");
    locale->items = ItemsInKeyOrder(ReadTexts(document, code, keys), code, keys, fallback);
    return locale;
}

} // namespace

LocaleTables LocaleTableLoader::Load(const std::filesystem::path& folder) {
    const auto baseDocument = ReadDocument(folder / BaseFileName);
    if (!baseDocument) return {};
    LocaleTables tables;
    tables.baseLocalization = ReadBase(*baseDocument);
    const auto& keys = tables.baseLocalization->items;

    for (const auto& code : ReadCodes(*baseDocument)) {
        if (!IsCode(code)) {
            Log::Error("[LocaleTableLoader] \"{}\" is no locale code; left out", code);
            continue;
        }
        const auto document = ReadDocument(folder / (code + ".json"));
        if (!document) continue;
        // Null until a locale has loaded, so the first one's gaps show keys. If "en" heads the
        // list but cannot be read, "de" after it gets keys, and "fr" after that is filled from
        // "de".
        const Localization* fallback = tables.localizations.empty() ? nullptr : tables.localizations.front().get();
        if (auto locale = ReadLocale(*document, code, keys, fallback))
            tables.localizations.push_back(std::move(locale));
    }
    if (tables.localizations.empty())
        Log::Error("[LocaleTableLoader] No locale could be read from {}", folder.string());
    Log::Info("[LocaleTableLoader] {} locales of {} keys", tables.localizations.size(), keys.size());
    return tables;
}
