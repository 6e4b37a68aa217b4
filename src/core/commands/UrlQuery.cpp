/*
 * Reads a query into an ordered list of entries and writes it back. Read cuts the text into parts,
 * decodes them and passes each to Append, which merges repeated keys, so the lookups through Find
 * have at most one entry to match. Splitting comes before decoding, so an escaped "&" or "=" stays
 * inside its key or value.
 */
#include "core/commands/UrlQuery.h"

#include "platform/net/Uri.h"

#include <algorithm>

namespace Vesk::Commands {
namespace {

// A "+" is a blank in a query; an escaped one ("%2B") stays a "+", so blanks are put in before decoding. A
// malformed escape leaves the text as written.
std::string DecodeQueryText(std::string_view text) {
    // For example, "a+b%2Bc" first becomes "a b%2Bc" and then "a b+c".
    std::string withBlanks(text);
    std::replace(withBlanks.begin(), withBlanks.end(), '+', ' ');
    if (auto decoded = Platform::Uri::Decode(withBlanks)) return std::move(*decoded);
    // Even when decoding fails, each "+" has already become a blank.
    return withBlanks;
}

} // namespace

UrlQuery UrlQuery::Read(std::string_view query) {
    UrlQuery result;
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const auto ampersand = query.find('&');
        const auto part = query.substr(0, ampersand);
        query = ampersand == std::string_view::npos ? std::string_view() : query.substr(ampersand + 1);
        if (part.empty()) continue;
        const auto equals = part.find('=');
        // "x" is stored without a key, while "=x" gets an empty key; the two are separate entries.
        if (equals == std::string_view::npos)
            result.Append(std::nullopt, DecodeQueryText(part));
        else
            result.Append(DecodeQueryText(part.substr(0, equals)), DecodeQueryText(part.substr(equals + 1)));
    }
    return result;
}

std::optional<std::string> UrlQuery::Value(std::string_view key) const {
    const Entry* entry = Find(std::string(key));
    return entry ? std::optional(entry->value) : std::nullopt;
}

std::optional<std::string> UrlQuery::KeylessValue() const {
    const Entry* entry = Find(std::nullopt);
    return entry ? std::optional(entry->value) : std::nullopt;
}

// Joined values stay joined: "a=1&a=2" comes back as one "a" whose value is "1,2", encoded.
std::string UrlQuery::ToString() const {
    std::string text;
    for (const auto& entry : _entries) {
        if (!text.empty()) text += '&';
        if (entry.key) text += Platform::Uri::Encode(*entry.key) + '=';
        text += Platform::Uri::Encode(entry.value);
    }
    return text;
}

// An absent key matches just the entry without a key. The pointer refers into _entries, so an
// Append may invalidate it.
const UrlQuery::Entry* UrlQuery::Find(const std::optional<std::string>& key) const {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.key == key; });
    return found == _entries.end() ? nullptr : &*found;
}

// "a=1&b=2&a=3" gives "a" with "1,3", then "b" with "2": a repeated key keeps its first place.
void UrlQuery::Append(std::optional<std::string> key, std::string value) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.key == key; });
    if (found == _entries.end())
        _entries.push_back({std::move(key), std::move(value)});
    else
        found->value += ',' + value;
}

} // namespace Vesk::Commands
