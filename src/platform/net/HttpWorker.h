#pragma once

// The one thread that runs every HTTP transfer, and the hand-over of work to it. Internal to the client; the
// app uses Http.
//
// Submit and Cancel may be called from any thread (the client calls them on the main thread). Deliveries are
// posted to the MainThreadQueue, so they run on the main thread; a cancelled transfer's delivery is dropped there
// without being called. A delivery that asks for the worker thread is called, or dropped, right there instead.

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTransfer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Platform {

class HttpWorker {
public:
    using Delivery = std::function<void(HttpResponse)>;
    enum class DeliveryThread { Main, Worker };

    // Started on first use, stopped and joined at exit.
    static HttpWorker& Instance();

    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker();

    // Returns the transfer's id, for Cancel.
    std::uint64_t Submit(HttpRequest request, Delivery deliver, DeliveryThread thread = DeliveryThread::Main);
    // Stops the transfer if it still runs; unknown or finished ids are ignored.
    void Cancel(std::uint64_t id);

private:
    struct Submission {
        std::uint64_t id;
        HttpRequest request;
        Delivery deliver;
        DeliveryThread thread;
    };

    struct Running {
        std::unique_ptr<HttpTransfer> transfer;
        Delivery deliver;
        DeliveryThread thread;
    };
    struct MultiCleanup {
        void operator()(void* multi) const;
    };

    HttpWorker();
    void Run();
    // Wakes the worker's wait, if it waits.
    void WakeLocked();

    // The worker thread's own steps.
    void StartTransfer(Submission submission);
    void CancelTransfer(std::uint64_t id);
    void FinishTransfer(std::uint64_t id, int result);
    void FinishCompleted();
    // Ends the transfers whose server fell silent; returns the milliseconds until the next one might.
    int FinishSilent();
    void DropAll();

    std::mutex _lock; // guards the five fields below, up to _wake
    std::vector<Submission> _submitted;
    std::vector<std::uint64_t> _cancelled;
    std::uint64_t _nextId = 1;
    bool _stopping = false;
    // Set by the worker while its multi handle exists.
    std::function<void()> _wake;

    // The worker thread's alone: libcurl's multi handle (a CURLM*) and the transfers added to it.
    std::unique_ptr<void, MultiCleanup> _multi;
    std::unordered_map<std::uint64_t, Running> _running;

    std::thread _thread;
};

} // namespace Platform
