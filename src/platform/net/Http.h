#pragma once

// The HTTP client: GET and POST over http and https, run on one worker thread, delivered on the main thread.
//
//     HttpRequest request{.url = address, .limits = HttpLimits::Picture()};
//     request.headers.Add("If-None-Match", etag);
//     HttpResponse response = co_await Http::Get(std::move(request));
//     if (!response.Ok()) Log::Error("[Thumbnail] {}", response.ErrorText());
//
// Failures are values, never exceptions: the response carries a readable `error` (see HttpResponse.h). The
// outcome arrives through the MainThreadQueue, so the awaiting coroutine resumes in a MainThreadQueue run,
// never inside Get.
//
// Transfers share connections, at most 6 at a time to one host (the others wait for a slot, which does not count
// against their connect timeout), accept every compression the transport knows, verify TLS certificates, take
// the system's proxy settings and follow redirects within http and https. HTTP/1.1 is used throughout, so the
// status line under "STATUS" always has its reason phrase ("HTTP/1.1 304 Not Modified").
//
// The worker starts with the first request and stops at process exit; transfers still running then are dropped.

#include "platform/net/HttpCall.h"
#include "platform/net/HttpRequest.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

class Http {
public:
    // Both main thread only. A request that is invalid (not http or https, a line break in a header) fails
    // without sending anything, delivered like any other failure.
    static HttpCall Start(HttpRequest request);
    static Future<HttpResponse> Get(HttpRequest request) { return Start(std::move(request)).Result(); }

    // For the one caller that must wait for an answer without the main thread's queue, the flush at quit: the
    // outcome goes to `deliver` on the HTTP worker thread, or at once on the calling thread when the request
    // is refused before sending. Returns an id for Abandon; 0 for a refused request.
    static std::uint64_t Send(HttpRequest request, std::function<void(HttpResponse)> deliver);
    // Stops a transfer started with Send; its delivery is dropped uncalled unless it already ran. Any thread.
    static void Abandon(std::uint64_t id);
};

} // namespace Platform
