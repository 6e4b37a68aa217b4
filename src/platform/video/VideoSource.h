#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class SourceKind { LocalFile, Remote };

// An address the decoder will read from: a regular local file, given as an absolute path or a file URL, or
// an http or https URL. Every other scheme, a relative path, a device, a pipe, a socket and a folder are
// refused, so a medium can never make the decoder wait on something that is no file or server.
//
// The local file is checked when the address is made; one swapped for a pipe after that is not caught.
struct VideoSource {
    SourceKind kind = SourceKind::LocalFile;
    std::string uri;    // what the media framework opens: the file URL of the resolved path, or the URL
    std::string forLog; // without user name and password

    // Nothing when refused; `reason` then says why, for the log.
    static std::optional<VideoSource> FromAddress(std::string_view address, std::string& reason);
};

} // namespace Platform
