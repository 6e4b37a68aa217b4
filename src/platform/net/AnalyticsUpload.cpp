/*
 * Posts one body and makes the outcome available in two ways: to a caller that blocks in
 * WaitUntil, and through a callback on the main thread. The worker writes the outcome and the main
 * thread reads it, both under the lock.
 */
#include "platform/net/AnalyticsUpload.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/net/Http.h"

namespace Platform {

std::shared_ptr<AnalyticsUpload> AnalyticsUpload::Start(std::string url, std::string body, HttpLimits limits,
                                                        std::function<void()> onFinished) {
    std::shared_ptr<AnalyticsUpload> upload(new AnalyticsUpload());
    upload->_onFinished = std::move(onFinished);
    HttpRequest request{.url = std::move(url), .limits = limits, .method = HttpMethod::Post, .body = std::move(body)};
    request.headers.Set("Content-Type", "application/json");
    // Weak, so that an abandoned upload is freed although the worker still holds its delivery.
    upload->_id = Http::Send(std::move(request), [weak = std::weak_ptr(upload)](HttpResponse response) {
        // Recorded on the worker before the notice is posted, so a blocked main thread can be
        // woken, and the callback finds a result when it asks for one.
        if (auto alive = weak.lock()) alive->Finish(response.Ok(), response.ErrorText());
        MainThreadQueue::Instance().Post([weak] {
            // This reference keeps the upload, and the callback inside it, alive while the client
            // drops its own in Settle.
            auto alive = weak.lock();
            if (alive && !alive->_abandoned && alive->_onFinished) alive->_onFinished();
        });
    });
    return upload;
}

void AnalyticsUpload::Finish(bool delivered, std::string error) {
    {
        std::lock_guard guard(_lock);
        _outcome = Outcome{delivered, std::move(error)};
    }
    _finished.notify_all();
}

bool AnalyticsUpload::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock guard(_lock);
    // Returns at once when the outcome is already there, and false only if there is still none at
    // the deadline.
    return _finished.wait_until(guard, deadline, [this] { return _outcome.has_value(); });
}

std::optional<AnalyticsUpload::Outcome> AnalyticsUpload::Result() const {
    std::lock_guard guard(_lock);
    return _outcome;
}

void AnalyticsUpload::Abandon() {
    // Tested when the notice runs, so it also silences one already posted. The outcome is left
    // alone and can still be read.
    _abandoned = true;
    Http::Abandon(_id);
}

} // namespace Platform
