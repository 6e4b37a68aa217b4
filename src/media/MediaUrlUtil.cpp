#include "media/MediaUrlUtil.h"

#include "media/AsciiCase.h"

#include <stdexcept>

namespace Vesk::Utils {
namespace {

using Data::MediaType;

bool IsSchemeCharacter(char c, bool first) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// The scheme of an absolute URI, lower-cased, and the text after its colon; nothing when the text has none.
std::optional<std::pair<std::string, std::string_view>> SplitScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeCharacter(url[i], i == 0)) return std::nullopt;
    }
    return std::pair{ToLowerAscii(url.substr(0, colon)), url.substr(colon + 1)};
}

// The part of a hierarchical URI after "//authority", up to its query or fragment; nothing when the URI has
// no authority, which addresses of the network schemes need.
std::optional<std::string_view> PathAfterAuthority(std::string_view rest) {
    if (!rest.starts_with("//")) return std::nullopt;
    rest.remove_prefix(2);
    auto authorityEnd = rest.find_first_of("/?#");
    if (authorityEnd == 0 || rest.empty()) return std::nullopt;
    if (authorityEnd == std::string_view::npos) return std::string_view();
    auto path = rest.substr(authorityEnd);
    return path.substr(0, path.find_first_of("?#"));
}

std::optional<MediaSourceType> SourceTypeOfUri(std::string_view url) {
    auto split = SplitScheme(url);
    if (!split) return std::nullopt;
    const auto& [scheme, rest] = *split;
    if (scheme == "file") return MediaSourceType::LocalFile;
    bool hasAuthority = PathAfterAuthority(rest).has_value();
    if (scheme == "http" && hasAuthority) return MediaSourceType::Http;
    if (scheme == "https" && hasAuthority) return MediaSourceType::Https;
    if (scheme == "content" && hasAuthority) return MediaSourceType::Content;
    return std::nullopt;
}

// The extension of a path: from the last "." after the last "/" to the end, or the empty text.
std::string ExtensionOfPath(std::string_view path) {
    auto slash = path.rfind('/');
    auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
    return std::string(name.substr(dot));
}

} // namespace

const std::unordered_map<std::string, MediaType>& MediaUrlUtil::ExtensionToMediaType() {
    static const std::unordered_map<std::string, MediaType> table{
        {".mp4", MediaType::Video}, {".avi", MediaType::Video},  {".flv", MediaType::Video},
        {".wmv", MediaType::Video}, {".mov", MediaType::Video},  {".png", MediaType::Image},
        {".jpg", MediaType::Image}, {".jpeg", MediaType::Image}, {".heic", MediaType::Image},
    };
    return table;
}

MediaSourceType MediaUrlUtil::GetSourceType(std::optional<std::string_view> url) {
    if (!url || url->empty()) return MediaSourceType::Unknown;
    if (auto type = SourceTypeOfUri(*url)) return *type;
    if (url->starts_with('/') && !url->starts_with("//")) return MediaSourceType::LocalFile;
    return MediaSourceType::Unknown;
}

bool MediaUrlUtil::IsLocalSource(std::optional<std::string_view> url) {
    auto type = GetSourceType(url);
    return type == MediaSourceType::LocalFile || type == MediaSourceType::Content;
}

MediaType MediaUrlUtil::GetMediaTypeFromUrl(std::optional<std::string_view> url) {
    if (!url) throw std::invalid_argument("GetMediaTypeFromUrl: the address is absent");
    auto found = ExtensionToMediaType().find(ToLowerAscii(GetExtensionFromUrl(*url)));
    return found == ExtensionToMediaType().end() ? MediaType::Undefined : found->second;
}

std::string MediaUrlUtil::WithoutCredentials(std::optional<std::string_view> url) {
    if (!url) return {};
    auto split = SplitScheme(*url);
    if (!split || !split->second.starts_with("//")) return std::string(*url);
    auto authorityStart = url->size() - split->second.size() + 2;
    auto authority = url->substr(authorityStart);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last "@" ends the user information: a password may hold an "@" of its own.
    auto at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(*url);
    std::string result(url->substr(0, authorityStart));
    result += url->substr(authorityStart + at + 1);
    return result;
}

std::string MediaUrlUtil::GetExtensionFromUrl(std::string_view url) {
    auto type = GetSourceType(url);
    if (type == MediaSourceType::Http || type == MediaSourceType::Https) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a network address has a scheme and an authority
        return ExtensionOfPath(*PathAfterAuthority(SplitScheme(url)->second));
    }
    // A path with a NUL byte cannot name a file.
    if (url.find('\0') != std::string_view::npos) return {};
    return ExtensionOfPath(url);
}

} // namespace Vesk::Utils
