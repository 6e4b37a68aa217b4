/*
 * Sorts an address by its first character, then by its scheme. Absolute paths and file URLs both
 * end in FromLocalPath, so one check of the file on disk covers the two, while http and https URLs
 * are judged by their text alone. Each refusal sets `reason`; success leaves it untouched.
 */
#include "platform/video/VideoSource.h"

#include "platform/net/Uri.h"

#include <filesystem>

namespace Platform {
namespace {

std::optional<VideoSource> FromLocalPath(const std::string& path, std::string& reason) {
    std::error_code failure;
    // Following links, so that a link to a device or a pipe is refused like the thing itself.
    const auto status = std::filesystem::status(path, failure);
    if (failure || status.type() == std::filesystem::file_type::not_found) {
        reason = "no file at " + path;
        return std::nullopt;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        reason = path + " is no regular file";
        return std::nullopt;
    }
    // The file can vanish after the check above, so this can still fail. With links resolved,
    // re-pointing one later does not change which file is opened.
    const auto resolved = std::filesystem::canonical(path, failure);
    if (failure) {
        reason = "cannot resolve " + path;
        return std::nullopt;
    }
    return VideoSource{SourceKind::LocalFile, Uri::FromLocalPath(resolved.string()).ToString(), resolved.string()};
}

} // namespace

std::optional<VideoSource> VideoSource::FromAddress(std::string_view address, std::string& reason) {
    if (address.empty()) {
        reason = "no address";
        return std::nullopt;
    }
    if (address.front() == '/') return FromLocalPath(std::string(address), reason);
    const auto uri = Uri::Parse(address);
    if (!uri) {
        reason = "not an absolute path or URL: " + Uri::ForLog(address);
        return std::nullopt;
    }
    if (uri->Scheme() == "http" || uri->Scheme() == "https") {
        if (uri->Host().empty()) {
            reason = "no host in " + uri->Redacted();
            return std::nullopt;
        }
        return VideoSource{SourceKind::Remote, uri->ToString(), uri->Redacted()};
    }
    if (uri->Scheme() == "file") {
        if (!uri->Host().empty() && uri->Host() != "localhost") {
            reason = "a file URL on another host: " + uri->Redacted();
            return std::nullopt;
        }
        const auto path = Uri::Decode(uri->Path());
        // Decoding can yield a zero byte, where the system's file calls would cut the name short.
        if (!path || path->empty() || path->front() != '/' || path->find('\0') != std::string::npos) {
            reason = "a file URL without an absolute path: " + uri->Redacted();
            return std::nullopt;
        }
        return FromLocalPath(*path, reason);
    }
    reason = "the scheme " + uri->Scheme() + " is not read";
    return std::nullopt;
}

} // namespace Platform
