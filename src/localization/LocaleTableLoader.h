#pragma once

#include "localization/LocaleTables.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

// Reads the locale tables from their asset folder. Translators edit them as JSON, one file a locale, each text
// under its key, so that no one can shift a text onto the wrong key:
//
//   base.json   {"localeName": "base", "locales": ["en", "de"], "keys": {"error.title": "note to translators"}}
//   de.json     {"localeName": "de", "systemLanguage": "German", "texts": {"error.title": "Fehler"}}
//
// The base lists the keys, in order, and the selectable locales, in cycling order; locale "xx" lives in
// "xx.json" and must carry that code. A locale may also name a "font" and a "boldFont". A text that a locale
// lacks is taken from the first listed locale (or is the key, when that lacks it too), so a late translation
// shows the source language rather than a bare key; each gap is logged.
//
// A folder without a readable base yields tables without a base locale; a locale file that cannot be read is
// left out. Both are logged as errors. Any thread: it touches nothing but the files.
class LocaleTableLoader {
public:
    static constexpr std::string_view BaseFileName = "base.json";
    // Larger files are taken for damage rather than tables.
    static constexpr std::uintmax_t MaximumFileBytes = 1 << 20;

    static LocaleTables Load(const std::filesystem::path& folder);
};
