/*
 * Words a failed request for people: the transport's error when nothing answered, otherwise the
 * status line after its first space, or the bare number when no words are left.
 */
#include "platform/net/HttpResponse.h"

#include <fmt/format.h>

namespace Platform {

std::string HttpResponse::ErrorText() const {
    if (!Answered()) return error;
    if (Ok()) return {};
    const auto line = headers.Find(HttpHeaders::StatusLine);
    // "HTTP/1.1 404 Not Found" reads better without its protocol word.
    std::string_view words = line ? *line : std::string_view();
    if (const auto space = words.find(' '); space != std::string_view::npos) words.remove_prefix(space + 1);
    if (words.empty()) return fmt::format("The server answered with status {}", status);
    return fmt::format("The server answered {}", words);
}

} // namespace Platform
