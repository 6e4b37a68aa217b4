#include "MainThreadPump.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/base/Task.h"
#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace Platform::Testing {
namespace {

std::mutex lock;
std::condition_variable posted;

Task<> Await(Future<HttpResponse> future, std::optional<HttpResponse>& outcome) { outcome = co_await future; }

} // namespace

bool PumpUntil(const std::function<bool()>& done) {
    MainThreadQueue& queue = MainThreadQueue::Instance();
    queue.SetWakeUp([] { posted.notify_all(); });
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (queue.RunPending() > 0) continue;
        // A post wakes this at once; the short bound covers conditions that the queue does not see, such as a
        // test server's own state.
        std::unique_lock guard(lock);
        posted.wait_for(guard, std::chrono::milliseconds(5));
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::unique_lock guard(lock);
        posted.wait_for(guard, std::chrono::milliseconds(5));
    }
    return true;
}

HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> outcome;
    auto task = Await(Http::Get(std::move(request)), outcome);
    EXPECT_TRUE(PumpUntil([&] { return outcome.has_value(); })) << "no outcome in time";
    if (!outcome) outcome.emplace().error = "no outcome in time";
    return std::move(*outcome);
}

} // namespace Platform::Testing
