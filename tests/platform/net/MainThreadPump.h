#pragma once

// The test's stand-in for the frame loop: runs the MainThreadQueue until a condition holds.

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <chrono>
#include <functional>

namespace Platform::Testing {

// Every wait of these tests gives up after this long; the cases themselves take well under a second.
constexpr std::chrono::seconds Patience{10};

// Runs queued jobs until `done` holds; false when the patience ran out first.
bool PumpUntil(const std::function<bool()>& done);

// Waits until `done` holds without running the queue; false when the patience ran out first.
bool WaitUntil(const std::function<bool()>& done);

// Sends the request from a coroutine and pumps until its outcome arrives.
HttpResponse Fetch(HttpRequest request);

} // namespace Platform::Testing
