#pragma once

// The outcome of a request: the server's answer, or the reason there is none.
//
// A request never ends in an exception. Either `error` holds a readable failure text and the rest is empty, or
// `error` is empty and the answer is here, whatever its status (a 404 is an answer). Ok() asks for both a
// transport success and a 2xx status; ErrorText() words whichever failure there is.

#include "platform/net/HttpHeaders.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct HttpResponse {
    // The status code of the last answer, after redirects; 0 when there was none.
    int status = 0;
    // The last answer's header fields, the status line first under HttpHeaders::StatusLine ("STATUS").
    HttpHeaders headers;
    // Decoded (decompressed) bytes, at most the request's maxBodyBytes.
    std::vector<std::uint8_t> body;
    // The address that answered, after redirects; with user name and password, so log it through Uri::ForLog.
    std::string finalUrl;
    // Empty when the server answered; otherwise why not, in words fit for the user.
    std::string error;

    bool Answered() const { return error.empty(); }
    bool Ok() const { return Answered() && status >= 200 && status <= 299; }
    // The transport failure; for an answer outside 2xx a text naming its status line; empty when Ok().
    std::string ErrorText() const;
    std::string_view Text() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
};

} // namespace Platform
