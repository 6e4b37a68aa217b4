/*
 * Runs HTTP transfers on one background thread around a single libcurl multi handle. Submit and
 * Cancel only append to queues under _lock and wake the thread; Run empties those queues, starts
 * and cancels transfers, lets libcurl work, then finishes what completed or fell silent. Outcomes
 * go through Post, which calls the delivery on the worker or queues it for the main thread. _multi
 * and _running need no lock, because only the worker uses them while it runs.
 */
#include "platform/net/HttpWorker.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/net/SystemProxy.h"
#include "platform/net/Uri.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace Platform {
namespace {

// Browsers allow as many; more would make a server of ours treat the app as a flood.
constexpr long MaxConnectionsPerHost = 6;
// The longest wait with nothing due, so that a wake-up lost to the transport costs at most this.
constexpr std::chrono::milliseconds LongestWait{1000};

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Its callers, StartTransfer and FinishTransfer, do not hold _lock, so a delivery that runs right
// here on the worker may itself call Submit or Cancel without a deadlock. Until it returns, the
// other transfers wait.
void Post(HttpWorker::Delivery deliver, HttpWorker::DeliveryThread thread, HttpResponse response) {
    if (thread == HttpWorker::DeliveryThread::Worker) {
        deliver(std::move(response));
        return;
    }
    MainThreadQueue::Instance().Post(
        [deliver = std::move(deliver), response = std::move(response)]() mutable { deliver(std::move(response)); });
}

// A delivery belongs to the main thread, so even one that will never be called is dropped there.
void Drop(HttpWorker::Delivery deliver, HttpWorker::DeliveryThread thread) {
    if (thread == HttpWorker::DeliveryThread::Worker) return;
    // The empty lambda exists to own the delivery: whatever the delivery captured is destroyed
    // when the queue lets go of the lambda.
    MainThreadQueue::Instance().Post([deliver = std::move(deliver)] {});
}

HttpResponse Failure(std::string text) {
    HttpResponse response;
    response.error = std::move(text);
    return response;
}

} // namespace

void HttpWorker::MultiCleanup::operator()(void* multi) const { curl_multi_cleanup(static_cast<CURLM*>(multi)); }

HttpWorker& HttpWorker::Instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::HttpWorker() {
    // The worker posts into the queue until it is joined, so the queue must outlive it: made first, it is
    // destroyed last.
    MainThreadQueue::Instance();
    // Likewise the log, which the worker writes to until it is joined: its first line makes it.
    Log::Debug("[HttpWorker] Starting");
    // libcurl's global setup has to be finished before the worker touches the library, so the
    // thread starts last.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(_lock);
        _stopping = true;
        WakeLocked();
    }
    // The join must come before the global cleanup: on its way out Run frees the easy handles and
    // the multi handle, and that still needs libcurl.
    _thread.join();
    curl_global_cleanup();
}

std::uint64_t HttpWorker::Submit(HttpRequest request, Delivery deliver, DeliveryThread thread) {
    std::lock_guard lock(_lock);
    const std::uint64_t id = _nextId++;
    _submitted.push_back({id, std::move(request), std::move(deliver), thread});
    WakeLocked();
    return id;
}

// The id is only noted here and acted on in the worker's next pass, so a delivery that is already
// on its way can still arrive after Cancel returns.
void HttpWorker::Cancel(std::uint64_t id) {
    std::lock_guard lock(_lock);
    _cancelled.push_back(id);
    WakeLocked();
}

// The caller holds _lock. Run clears _wake under the same lock before it frees the multi handle,
// so a wake-up cannot reach a freed one. While Run has yet to set _wake, skipping the call loses
// nothing: the queues are read before the first wait.
void HttpWorker::WakeLocked() {
    if (_wake) _wake();
}

void HttpWorker::Run() {
    _multi.reset(curl_multi_init());
    if (!_multi) {
        Log::Error("[HttpWorker] The HTTP transport could not start; no request will be answered");
        return;
    }
    curl_multi_setopt(Multi(_multi.get()), CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsPerHost);
    {
        std::lock_guard lock(_lock);
        _wake = [multi = Multi(_multi.get())] { curl_multi_wakeup(multi); };
    }
    while (true) {
        std::vector<Submission> submitted;
        std::unordered_set<std::uint64_t> cancelled;
        {
            std::lock_guard lock(_lock);
            if (_stopping) break;
            // Swapping empties the shared queue in one step, so the lock is not held while
            // transfers start or deliveries run. Work queued after this point ends the poll below
            // early, even if the wake-up comes before the poll begins.
            submitted.swap(_submitted);
            cancelled.insert(_cancelled.begin(), _cancelled.end());
            _cancelled.clear();
        }
        for (Submission& submission : submitted) {
            // Cancelled before it started: it never reaches the network.
            if (cancelled.contains(submission.id))
                Drop(std::move(submission.deliver), submission.thread);
            else
                StartTransfer(std::move(submission));
        }
        // Ids dropped in the loop above, or finished in an earlier pass, are not in _running and
        // are passed over.
        for (std::uint64_t id : cancelled) CancelTransfer(id);

        int running = 0;
        curl_multi_perform(Multi(_multi.get()), &running);
        // Completed transfers are taken out before silence is checked, so one that ended in this
        // pass is reported with its own result and not as silent.
        FinishCompleted();
        int wait = FinishSilent();
        long transportWait = -1;
        curl_multi_timeout(Multi(_multi.get()), &transportWait);
        // libcurl gives -1 when it has no timer pending, and that must not shorten the wait. With
        // silence due in 400 ms and a libcurl timer in 150, the poll lasts at most 150; a timer of
        // 0 makes it return at once.
        if (transportWait >= 0) wait = std::min(wait, static_cast<int>(transportWait));
        curl_multi_poll(Multi(_multi.get()), nullptr, 0, wait, nullptr);
    }
    {
        std::lock_guard lock(_lock);
        _wake = nullptr;
    }
    DropAll();
    _multi.reset();
}

void HttpWorker::StartTransfer(Submission submission) {
    // Taken before the request is moved into the transfer, since the failure path still needs it
    // for its log line.
    const std::string forLog = Uri::ForLog(submission.request.url);
    const char* method = submission.request.method == HttpMethod::Post ? "POST" : "GET";
    try {
        const auto address = Uri::Parse(submission.request.url);
        // An address that does not parse skips the proxy lookup, and the request still goes on to
        // HttpTransfer.
        const auto proxy = address ? SystemProxy::For(*address) : std::nullopt;
        auto transfer = std::make_unique<HttpTransfer>(submission.id, std::move(submission.request), proxy);
        if (curl_multi_add_handle(Multi(_multi.get()), transfer->Handle()) != CURLM_OK)
            throw std::runtime_error("The HTTP transport took no more transfers");
        Log::Debug("[HttpWorker] {} {}", method, forLog);
        // The delivery is moved only after the checks above that throw, so the catch block still
        // has it to report the failure. In that case the unique_ptr frees the transfer, which
        // _running never held.
        _running.emplace(submission.id, Running{std::move(transfer), std::move(submission.deliver), submission.thread});
    } catch (const std::exception& failure) {
        Log::Warning("[HttpWorker] {} {} not started: {}", method, forLog, failure.what());
        Post(std::move(submission.deliver), submission.thread, Failure(failure.what()));
    }
}

void HttpWorker::CancelTransfer(std::uint64_t id) {
    auto found = _running.find(id);
    if (found == _running.end()) return;
    curl_multi_remove_handle(Multi(_multi.get()), found->second.transfer->Handle());
    Drop(std::move(found->second.deliver), found->second.thread);
    _running.erase(found);
}

void HttpWorker::FinishTransfer(std::uint64_t id, int result) {
    auto found = _running.find(id);
    if (found == _running.end()) return;
    // The entry leaves the map before its delivery runs, and this local keeps the transfer alive
    // until the function ends.
    Running running = std::move(found->second);
    _running.erase(found);
    curl_multi_remove_handle(Multi(_multi.get()), running.transfer->Handle());
    HttpResponse response = running.transfer->Finish(result);
    if (response.Answered())
        Log::Debug("[HttpWorker] {} answered {}", Uri::ForLog(response.finalUrl), response.status);
    else
        Log::Debug("[HttpWorker] Request failed: {}", response.error);
    Post(std::move(running.deliver), running.thread, std::move(response));
}

void HttpWorker::FinishCompleted() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi.get()), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // The id and the result are both read before the call is entered. That matters because
        // FinishTransfer removes the easy handle, and libcurl's message does not outlive the
        // removal.
        FinishTransfer(reinterpret_cast<HttpTransfer*>(owner)->Id(), message->data.result);
    }
}

int HttpWorker::FinishSilent() {
    const auto now = HttpTransfer::Clock::now();
    // Ids are gathered first, as FinishTransfer erases from _running and would invalidate the
    // loop's iterator.
    std::vector<std::uint64_t> silent;
    // Starts at the cap and shrinks to the nearest deadline. The rounding goes up so that 0.4 ms
    // left becomes 1; a 0 would make the poll return at once, over and over, until the deadline
    // passed.
    auto wait = LongestWait;
    for (auto& [id, running] : _running) {
        if (running.transfer->CheckSilence(now))
            silent.push_back(id);
        else if (auto deadline = running.transfer->SilenceDeadline())
            wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*deadline - now));
    }
    // The transfer's own failure text says why; the transport's result does not matter.
    for (std::uint64_t id : silent) FinishTransfer(id, CURLE_OK);
    return static_cast<int>(wait.count());
}

void HttpWorker::DropAll() {
    // At exit the main thread runs no more frames, so the deliveries are dropped here on the worker.
    for (auto& [id, running] : _running) curl_multi_remove_handle(Multi(_multi.get()), running.transfer->Handle());
    _running.clear();
}

} // namespace Platform
