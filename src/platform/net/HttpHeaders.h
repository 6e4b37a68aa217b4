#pragma once

// The header fields of a request or an answer, in the order they were added or received. Names compare
// without regard to ASCII letter case ("etag" finds "ETag"). A plain value for any one thread at a time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct HttpHeader {
    std::string name;
    std::string value;
};

class HttpHeaders {
public:
    // The name under which an answer lists its status line, such as "HTTP/1.1 304 Not Modified".
    static constexpr std::string_view StatusLine = "STATUS";

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> headers) : _headers(headers) {}

    // Keeps earlier fields of the same name; Find then gives the first.
    void Add(std::string name, std::string value);
    // Replaces every field of that name with this one.
    void Set(std::string name, std::string value);
    // Continues the value of the last field, as a folded line of an answer does.
    void AppendToLast(std::string_view text);
    // The value of the first field of that name.
    std::optional<std::string_view> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }

    bool Empty() const { return _headers.empty(); }
    std::size_t Size() const { return _headers.size(); }
    void Clear() { _headers.clear(); }
    std::vector<HttpHeader>::const_iterator begin() const { return _headers.begin(); }
    std::vector<HttpHeader>::const_iterator end() const { return _headers.end(); }

    static bool SameName(std::string_view left, std::string_view right);

private:
    std::vector<HttpHeader> _headers;
};

} // namespace Platform
