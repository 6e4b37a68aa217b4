/*
 * Moves events from a queue through a single upload to either delivery or the store on disk. The
 * queue is handed over whole to StartUpload, and Settle then clears or extends the store according
 * to the outcome. Two counters follow how many events at the front of the queue and of the upload
 * the store already holds, so that a failure does not write them twice. Consent and address are
 * checked before events enter this path.
 */
#include "platform/net/AnalyticsClient.h"

#include "platform/base/Log.h"
#include "platform/net/AnalyticsBatch.h"
#include "platform/net/Uri.h"

namespace Platform {
namespace {

// A text that may be an address with a user name or password in it is cut back to the safe form.
void RemoveCredentials(AnalyticsEvent& event) {
    for (auto& [name, value] : event.parameters) {
        auto* text = std::get_if<std::string>(&value);
        if (text && text->find("://") != std::string::npos && text->find('@') != std::string::npos)
            *text = Uri::ForLog(*text);
    }
}

} // namespace

// _self has to exist before the body runs, because SendKeptEvents may start an upload whose
// callback takes a weak reference to it.
AnalyticsClient::AnalyticsClient(AnalyticsClientSettings settings)
    : _settings(std::move(settings)), _store(_settings.folder, _settings.maxQueuedEvents),
      _consent(_store.ReadConsent()), _self(std::make_shared<AnalyticsClient*>(this)) {
    if (_settings.url.empty()) Log::Info("[AnalyticsClient] No analytics address is set; no event leaves the machine");
    SendKeptEvents();
}

AnalyticsClient::~AnalyticsClient() {
    // Dropped first, so that a callback still waiting finds no client.
    _self.reset();
    if (_upload) _upload->Abandon();
}

bool AnalyticsClient::Sending() const { return !_settings.url.empty() && _consent.analytics == ConsentIntent::Granted; }

void AnalyticsClient::RecordEvent(AnalyticsEvent event) {
    if (!Sending()) return;
    RemoveCredentials(event);
    if (_queue.size() >= _settings.maxQueuedEvents) {
        if (!_warnedFull)
            Log::Warning("[AnalyticsClient] More than {} events wait to be sent; the oldest are dropped",
                         _settings.maxQueuedEvents);
        _warnedFull = true;
        _queue.pop_front();
        // The oldest events are the ones from the store, so the count shrinks with the front of
        // the queue.
        if (_queuedFromStore > 0) --_queuedFromStore;
    }
    _queue.push_back(std::move(event));
    // The queue can be past the batch size already, as StartUpload does nothing while another
    // upload runs.
    if (_queue.size() >= _settings.batchEvents) StartUpload();
}

void AnalyticsClient::Flush() {
    if (!Sending()) return;
    // Set before the call: StartUpload clears it when it takes the queue, and if an upload is in
    // flight it stays set, so that OnUploadFinished sends the rest.
    _flushRequested = true;
    StartUpload();
}

void AnalyticsClient::SetConsent(Consent consent) {
    if (consent == _consent) return;
    _consent = consent;
    _store.WriteConsent(consent);
    if (consent.analytics == ConsentIntent::Granted)
        SendKeptEvents();
    else
        DropEverything();
}

void AnalyticsClient::SendKeptEvents() {
    if (!Sending() || _keptEventsRead) return;
    // Events that fail during this run are added to the same file, and reading it again would
    // queue them now instead of on the next run.
    _keptEventsRead = true;
    auto kept = _store.ReadEvents();
    if (kept.empty()) return;
    _queuedFromStore = kept.size();
    _queue.insert(_queue.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
    StartUpload();
}

void AnalyticsClient::StartUpload() {
    if (_upload || _queue.empty()) return;
    _uploading.assign(std::make_move_iterator(_queue.begin()), std::make_move_iterator(_queue.end()));
    _uploadingFromStore = _queuedFromStore;
    _queue.clear();
    _queuedFromStore = 0;
    _flushRequested = false;
    _upload = AnalyticsUpload::Start(_settings.url, AnalyticsBatch::Write(_uploading), _settings.limits,
                                     [weak = std::weak_ptr(_self)] {
                                         if (auto self = weak.lock()) (*self)->OnUploadFinished();
                                     });
}

// Needs an upload in flight. One without an outcome counts as failed, which is how the quit flush
// gives up on it.
bool AnalyticsClient::Settle() {
    const auto outcome = _upload->Result();
    const bool delivered = outcome && outcome->delivered;
    if (delivered) {
        // The store held exactly the events of the last run, and they went first.
        if (_uploadingFromStore > 0) _store.ClearEvents();
    } else {
        Log::Warning("[AnalyticsClient] {} events were not sent ({}); they are kept for the next run",
                     _uploading.size(), outcome ? outcome->error : "no answer in time");
        // With 5 events from the store and 15 new ones, only the last 15 are added to the file.
        Keep(_uploading, _uploadingFromStore);
    }
    _upload.reset();
    _uploading.clear();
    _uploadingFromStore = 0;
    return delivered;
}

void AnalyticsClient::OnUploadFinished() {
    if (!_upload || !_upload->Result()) return;
    Settle();
    if (_flushRequested || _queue.size() >= _settings.batchEvents) StartUpload();
}

void AnalyticsClient::FlushAtQuit(std::chrono::milliseconds limit) {
    // Fixed once, so that several uploads in a row share the limit. The loop settles uploads
    // itself, because their callbacks need the main thread, which is blocked here.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    if (!Sending()) return;
    while (true) {
        if (!_upload) StartUpload();
        if (!_upload || !_upload->WaitUntil(deadline)) break;
        // A failure means the server is away: the rest would fail the same way.
        if (!Settle()) break;
    }
    if (_upload) {
        _upload->Abandon();
        // An answer that arrived after the wait ended still counts as delivered.
        Settle();
    }
    // Comes after Settle, so that the file keeps older events ahead of newer ones.
    Keep({std::make_move_iterator(_queue.begin()), std::make_move_iterator(_queue.end())}, _queuedFromStore);
    _queue.clear();
    _queuedFromStore = 0;
}

void AnalyticsClient::Keep(const std::vector<AnalyticsEvent>& events, std::size_t alreadyKept) {
    if (alreadyKept >= events.size()) return;
    _store.AppendEvents({events.begin() + static_cast<long>(alreadyKept), events.end()});
}

void AnalyticsClient::DropEverything() {
    if (_upload) _upload->Abandon();
    _upload.reset();
    _uploading.clear();
    _uploadingFromStore = 0;
    _queue.clear();
    _queuedFromStore = 0;
    // Lets a later grant read the store again.
    _keptEventsRead = false;
    _store.ClearEvents();
}

} // namespace Platform
