#pragma once

// What to fetch or send and how far to trust the server: a GET of one http or https address, or a POST to it.

#include "platform/net/HttpHeaders.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace Platform {

// Bounds on what a server may cost us. Every answer is held in memory, so every limit is finite.
struct HttpLimits {
    // From the moment a connection slot is free until the connection (and its TLS handshake) stands. Time spent
    // waiting for a free slot to the same host does not count.
    std::chrono::milliseconds connectTimeout{10'000};
    // The longest quiet spell once connected: no byte of the answer for this long ends the request.
    std::chrono::milliseconds silenceTimeout{20'000};
    // The largest body, in bytes after decompression; the transfer stops as soon as the body passes it.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    // Redirects followed before the request fails as a loop.
    int maxRedirects = 10;

    // For JSON documents: 16 MiB.
    static HttpLimits Json() { return {}; }
    // For pictures and sprite sheets: 256 MiB.
    static HttpLimits Picture() {
        HttpLimits limits;
        limits.maxBodyBytes = 256 * 1024 * 1024;
        return limits;
    }
};

enum class HttpMethod { Get, Post };

struct HttpRequest {
    // An absolute http or https address; redirects may lead only to http or https either.
    std::string url;
    // Sent as given, User-Agent included (none is sent otherwise). A field with an empty value is not sent, so
    // that an absent validator can be passed through as it is. Names must be tokens and values must not hold line
    // breaks; such a request fails before anything is sent.
    HttpHeaders headers;
    HttpLimits limits;
    HttpMethod method = HttpMethod::Get;
    // What a POST sends, as it is; its Content-Type goes in `headers`. Ignored for a GET.
    std::string body;
};

} // namespace Platform
