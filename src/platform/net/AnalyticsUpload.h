#pragma once

#include "platform/net/HttpRequest.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform {

// One POST of a batch of events, whose outcome can be awaited in two ways: `onFinished` runs on the main thread
// through the MainThreadQueue, as every answer does, and WaitUntil blocks the caller until the outcome or a
// deadline, for the flush at quit, when the queue no longer runs. The answer arrives on the HTTP worker thread,
// so the outcome is guarded by a lock.
class AnalyticsUpload {
public:
    struct Outcome {
        bool delivered = false;
        // Why not, when not delivered.
        std::string error;
    };

    // Main thread. `onFinished` is not called when the upload was abandoned first.
    static std::shared_ptr<AnalyticsUpload> Start(std::string url, std::string body, HttpLimits limits,
                                                  std::function<void()> onFinished);
    AnalyticsUpload(const AnalyticsUpload&) = delete;
    AnalyticsUpload& operator=(const AnalyticsUpload&) = delete;

    // True once the outcome is in; false when the deadline came first.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);
    std::optional<Outcome> Result() const;
    // Stops the transfer; the main-thread callback no longer runs.
    void Abandon();

private:
    AnalyticsUpload() = default;
    // On the HTTP worker thread.
    void Finish(bool delivered, std::string error);

    std::uint64_t _id = 0;
    std::function<void()> _onFinished; // main thread only
    bool _abandoned = false;           // main thread only

    mutable std::mutex _lock; // guards _outcome
    std::condition_variable _finished;
    std::optional<Outcome> _outcome;
};

} // namespace Platform
