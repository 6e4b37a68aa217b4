#pragma once

#include "platform/net/Analytics.h"
#include "platform/net/AnalyticsStore.h"
#include "platform/net/AnalyticsUpload.h"
#include "platform/net/HttpRequest.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct AnalyticsClientSettings {
    // Where batches are posted; empty keeps every event on this machine, or rather drops it.
    std::string url;
    // Where the events of failed uploads and the consent are kept between runs, such as a folder under the
    // application's persistent data path.
    std::filesystem::path folder;
    // The most events held in memory, and on disk; beyond it the oldest are dropped.
    std::size_t maxQueuedEvents = 1000;
    // An upload starts as soon as this many events wait.
    std::size_t batchEvents = 20;
    HttpLimits limits = HttpLimits::Json();
};

// The analytics client behind CloudServices: it queues recorded events and posts them as JSON batches
// (see AnalyticsBatch) to the analytics address, one upload at a time.
//
// Nothing is kept or sent unless the user granted analytics and an address is set; events recorded before
// that are dropped, and withdrawing the grant drops what is queued and kept. A failed upload's events are
// kept on disk and go first on the next run. Texts that hold an address have its user name and password taken
// out before they are queued. The consent is kept on disk too, so that a grant holds on the next run.
//
// Main thread only, FlushAtQuit included.
class AnalyticsClient final : public IAnalyticsClient {
public:
    // Reads the consent kept, and when sending is allowed starts the upload of the events kept by the last run.
    explicit AnalyticsClient(AnalyticsClientSettings settings);
    // Stops an upload in flight; what is still queued is lost, so quitting calls FlushAtQuit first.
    ~AnalyticsClient() override;
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    void RecordEvent(AnalyticsEvent event) override;
    void Flush() override;
    void SetConsent(Consent consent) override;
    Consent GetConsent() const override { return _consent; }

    // The last step at quit, the one place where the main thread waits: uploads what is queued and waits for
    // the answers, for at most `limit` in all. What is not confirmed by then is kept on disk for the next run.
    void FlushAtQuit(std::chrono::milliseconds limit = std::chrono::seconds(2));

    std::size_t QueuedEvents() const { return _queue.size(); }
    bool Uploading() const { return static_cast<bool>(_upload); }

private:
    bool Sending() const;
    void SendKeptEvents();
    void StartUpload();
    // Settles the upload in flight; the main-thread callback and the quit flush both end here.
    bool Settle();
    void OnUploadFinished();
    void Keep(const std::vector<AnalyticsEvent>& events, std::size_t alreadyKept);
    void DropEverything();

    AnalyticsClientSettings _settings;
    AnalyticsStore _store;
    Consent _consent;
    std::deque<AnalyticsEvent> _queue;
    // How many events at the front of _queue came from the store, which still holds them.
    std::size_t _queuedFromStore = 0;
    bool _keptEventsRead = false;
    bool _flushRequested = false;
    bool _warnedFull = false;

    std::shared_ptr<AnalyticsUpload> _upload;
    std::vector<AnalyticsEvent> _uploading;
    std::size_t _uploadingFromStore = 0;

    // The uploads' callbacks reach the client through this, so that none reaches a destroyed one.
    std::shared_ptr<AnalyticsClient*> _self;
};

} // namespace Platform
