#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Commands {

// The query of a URL read as key and value pairs, the way the app's links are read: parts separated by "&",
// each split at its first "=", keys and values percent-decoded with "+" read as a blank. A part without "="
// is a value without a key; the values of a key given more than once are joined by ",", in order. A plain
// value.
class UrlQuery {
public:
    struct Entry {
        std::optional<std::string> key; // absent for the values without a key
        std::string value;
    };

    // `query` as written in the URL, with or without its leading "?". Empty parts are skipped.
    static UrlQuery Read(std::string_view query);

    // The value of the key; absent when the key is not there.
    std::optional<std::string> Value(std::string_view key) const;
    // The values without a key, joined; absent when there is none.
    std::optional<std::string> KeylessValue() const;
    // Each key once, in the order of its first appearance, the values without a key among them.
    const std::vector<Entry>& Entries() const { return _entries; }

    // The query written back as query text, percent-encoded: "key=value&key=value".
    std::string ToString() const;

private:
    const Entry* Find(const std::optional<std::string>& key) const;
    void Append(std::optional<std::string> key, std::string value);

    std::vector<Entry> _entries;
};

} // namespace Vesk::Commands
