/*
 * Holds header fields in a plain list searched front to back, so order and duplicates survive. Set
 * and Find share one comparison of names.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace Platform {
namespace {

// Independent of the locale; bytes outside A to Z pass unchanged.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

void HttpHeaders::Add(std::string name, std::string value) { _headers.push_back({std::move(name), std::move(value)}); }

void HttpHeaders::Set(std::string name, std::string value) {
    // Must run before Add, which moves the name away.
    std::erase_if(_headers, [&](const HttpHeader& header) { return SameName(header.name, name); });
    Add(std::move(name), std::move(value));
}

void HttpHeaders::AppendToLast(std::string_view text) {
    // Without a field to continue, the text is dropped.
    if (_headers.empty()) return;
    _headers.back().value += ' ';
    _headers.back().value += text;
}

std::optional<std::string_view> HttpHeaders::Find(std::string_view name) const {
    const auto found = std::find_if(_headers.begin(), _headers.end(),
                                    [&](const HttpHeader& header) { return SameName(header.name, name); });
    if (found == _headers.end()) return std::nullopt;
    // Points into the stored string, so it lasts only until the list changes.
    return std::string_view(found->value);
}

bool HttpHeaders::SameName(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

} // namespace Platform
