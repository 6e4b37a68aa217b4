/*
 * Splits an address into its parts with GLib's GUri and joins them again, with or without the user
 * name and password. Parse checks the text, then stores the parts still percent-encoded, with
 * flags that tell an absent host, query or fragment from an empty one; Join relies on those flags
 * to give the same shape back. ForLog goes through Parse and Redacted, and falls back to cutting
 * the text by hand when parsing fails.
 */
#include "platform/net/Uri.h"
#include "platform/base/CHandle.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Platform {
namespace {

using UriHandle = CHandle<GUri, g_uri_unref>;
using GString = CHandle<char, g_free>;
using BytesHandle = CHandle<GBytes, g_bytes_unref>;
using ErrorHandle = CHandle<GError, g_error_free>;

// GUri's getters return null for a part that is absent, and a std::string must not be built from
// null.
std::string Copy(const char* text) { return text ? std::string(text) : std::string(); }

// Changes A to Z only, whatever the locale, so the bytes of non-ASCII letters stay intact.
std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return g_ascii_tolower(c); });
    return text;
}

// Everything between "://" and the last "@" of the authority, for text that GUri will not parse.
std::string StripUserInfo(std::string_view text) {
    const auto start = text.find("://");
    if (start == std::string_view::npos) return std::string(text);
    const auto authority = start + 3;
    // When nothing follows the authority the search gives npos, which min turns into the text's
    // length. An "@" later on, in a path or query, is left alone.
    const auto end = std::min(text.find_first_of("/?#", authority), text.size());
    const auto at = text.substr(authority, end - authority).rfind('@');
    if (at == std::string_view::npos) return std::string(text);
    std::string result(text.substr(0, authority));
    result += text.substr(authority + at + 1);
    return result;
}

// GUri quietly escapes what may not stand in a path or query, but takes a host of any bytes.
bool ValidHost(std::string_view host) {
    return std::none_of(host.begin(), host.end(), [](unsigned char c) {
        return c <= ' ' || c == 0x7F ||
               std::string_view("<>\"{}|\\^`").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

} // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    // A line break or NUL in an address is a mistake or an attack, never something to escape.
    if (HasControlCharacters(text)) return std::nullopt;
    // GLib wants a terminated string and a view need not be one. With control characters already
    // refused, no NUL inside the text can cut it short.
    const std::string terminated(text);
    UriHandle parsed(g_uri_parse(terminated.c_str(), G_URI_FLAGS_ENCODED, nullptr));
    if (!parsed) return std::nullopt;
    Uri uri;
    uri._scheme = LowerAscii(Copy(g_uri_get_scheme(parsed.get())));
    uri._userInfo = Copy(g_uri_get_userinfo(parsed.get()));
    uri._hasAuthority = g_uri_get_host(parsed.get()) != nullptr;
    uri._host = LowerAscii(Copy(g_uri_get_host(parsed.get())));
    if (!ValidHost(uri._host)) return std::nullopt;
    uri._port = g_uri_get_port(parsed.get());
    uri._path = Copy(g_uri_get_path(parsed.get()));
    uri._hasQuery = g_uri_get_query(parsed.get()) != nullptr;
    uri._query = Copy(g_uri_get_query(parsed.get()));
    uri._hasFragment = g_uri_get_fragment(parsed.get()) != nullptr;
    uri._fragment = Copy(g_uri_get_fragment(parsed.get()));
    return uri;
}

Uri Uri::FromLocalPath(std::string_view path) {
    const std::string absolute = std::filesystem::absolute(std::filesystem::path(path)).string();
    GString text(g_filename_to_uri(absolute.c_str(), nullptr, nullptr));
    // An absolute path always converts; the fallback only keeps the value well-formed.
    auto uri = text ? Parse(text.get()) : std::nullopt;
    if (uri) return *uri;
    Uri fallback;
    fallback._scheme = "file";
    fallback._hasAuthority = true;
    fallback._path = Encode(absolute, "/");
    return fallback;
}

// Bytes are encoded one by one by length, so a NUL in the text becomes "%00". "a b/c" gives
// "a%20b%2Fc", or "a%20b/c" when "/" is kept.
std::string Uri::Encode(std::string_view text, std::string_view keep) {
    const std::string allowed(keep);
    GString encoded(g_uri_escape_bytes(reinterpret_cast<const guint8*>(text.data()), text.size(), allowed.c_str()));
    return Copy(encoded.get());
}

std::optional<std::string> Uri::Decode(std::string_view text) {
    GError* rawError = nullptr;
    BytesHandle bytes(g_uri_unescape_bytes(text.data(), static_cast<gssize>(text.size()), nullptr, &rawError));
    ErrorHandle error(rawError);
    if (!bytes) return std::nullopt;
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
    // Built from the size, as a decoded "%00" is a real byte and not the end. GLib may return null
    // for empty data, hence the fallback.
    return std::string(data ? data : "", size);
}

std::string Uri::ForLog(std::string_view text) {
    if (auto uri = Parse(text)) return uri->Redacted();
    return StripUserInfo(text);
}

// A written port wins, even 0. The scheme can be compared directly because Parse has put it in
// lower case.
int Uri::EffectivePort() const {
    if (_port >= 0) return _port;
    if (_scheme == "http") return 80;
    if (_scheme == "https") return 443;
    return -1;
}

std::string Uri::ToString() const { return Join(true); }

std::string Uri::Redacted() const { return Join(false); }

std::string Uri::Join(bool withUserInfo) const {
    GString joined(g_uri_join(G_URI_FLAGS_ENCODED, _scheme.c_str(),
                              withUserInfo && !_userInfo.empty() ? _userInfo.c_str() : nullptr,
                              _hasAuthority ? _host.c_str() : nullptr, _port, _path.c_str(),
                              _hasQuery ? _query.c_str() : nullptr, _hasFragment ? _fragment.c_str() : nullptr));
    return Copy(joined.get());
}

} // namespace Platform
