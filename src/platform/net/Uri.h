#pragma once

// Absolute URIs (RFC 3986), parsed once and kept as their parts, and percent-encoding.
//
// A Uri is a plain value: copyable, safe to use on any thread. Its parts are kept as they were written, still
// percent-encoded; Uri::Decode gives the plain text of a part.
//
// User names and passwords must never reach a log line, a message shown to the user or analytics. Whoever
// writes an address anywhere but into a request writes Redacted() (or Uri::ForLog for text that may not parse).

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Uri {
public:
    // Nothing when the text is not an absolute URI (a relative reference, a bad escape, a space in the host, a
    // control character anywhere). Characters that may not stand in a path, query or fragment, such as spaces and
    // non-ASCII letters, are percent-encoded as UTF-8.
    static std::optional<Uri> Parse(std::string_view text);
    // The file:// URL of a local path, percent-encoded; a relative path is taken from the working folder.
    static Uri FromLocalPath(std::string_view path);

    // Percent-encodes every byte except the unreserved characters (letters, digits, "-._~") and `keep`.
    static std::string Encode(std::string_view text, std::string_view keep = {});
    // The bytes behind the escapes; nothing when an escape is malformed. A "+" stays a "+".
    static std::optional<std::string> Decode(std::string_view text);
    // Any text that may hold an address, made safe to log: the user name and password are removed when it
    // parses, and everything between "://" and an "@" of the authority otherwise.
    static std::string ForLog(std::string_view text);

    // Lower case, as schemes compare without regard to case.
    const std::string& Scheme() const { return _scheme; }
    // Lower case for a registered name; an IPv6 literal comes without its brackets.
    const std::string& Host() const { return _host; }
    // The port written in the address, or -1 when none was.
    int Port() const { return _port; }
    // The port in use: the written one, else the scheme's default (80, 443), else -1.
    int EffectivePort() const;
    const std::string& Path() const { return _path; }
    // Without the "?"; empty when absent.
    const std::string& Query() const { return _query; }
    // Without the "#"; empty when absent.
    const std::string& Fragment() const { return _fragment; }

    // The whole address, with its user name and password.
    std::string ToString() const;
    // The whole address without user name and password: the form for logs and messages.
    std::string Redacted() const;

private:
    Uri() = default;
    std::string Join(bool withUserInfo) const;

    std::string _scheme;
    std::string _userInfo;
    std::string _host;
    int _port = -1;
    std::string _path;
    std::string _query;
    std::string _fragment;
    bool _hasAuthority = false;
    bool _hasQuery = false;
    bool _hasFragment = false;
};

} // namespace Platform
