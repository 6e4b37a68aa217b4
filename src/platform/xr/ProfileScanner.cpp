/*
 * Runs one scan at a time from camera frame to viewer profile. Each frame refreshes the preview
 * texture, and one frame at a time goes to the worker, whose result returns through the main
 * thread's queue. The first text found closes the camera and starts a coroutine that may ask the
 * network. Every scan that got as far as opening the camera ends in Finish. Work that comes back
 * late is held off by the weak alive token and the running flag.
 */
#include "platform/xr/ProfileScanner.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/net/Http.h"
#include "platform/net/Uri.h"
#include "platform/xr/QrReader.h"
#include "platform/xr/ViewerProfileCodec.h"

namespace Platform {

ProfileScanner::ProfileScanner(Callbacks callbacks) : _callbacks(std::move(callbacks)) {}

ProfileScanner::~ProfileScanner() {
    *_alive = false;
    // Closed by hand, because in member order the stream would outlast the worker, the resolving
    // task and the alive token that its callbacks test.
    _stream.reset();
}

void ProfileScanner::Start() {
    if (_running) return;
    ICameraCapture* capture = CameraCapture::Current();
    if (!capture || capture->Devices().empty()) {
        Log::Info("[ProfileScanner] No camera to scan a viewer's code with");
        // Reported from within Start itself, with no preview call before it.
        _callbacks.finished(ScanOutcome::NoCamera, std::nullopt);
        return;
    }
    // Set before the camera opens, because both stream callbacks ignore whatever arrives while no
    // scan is running.
    _running = true;
    _found = false;
    std::weak_ptr<bool> alive = _alive;
    _stream = capture->Open(
        [this, alive](std::shared_ptr<const CameraFrame> frame) {
            if (!alive.expired()) Show(std::move(frame));
        },
        [this, alive](std::string error) {
            if (alive.expired() || !_running) return;
            Log::Error("[ProfileScanner] The camera stopped: {}", error);
            Finish(ScanOutcome::NoCamera, std::nullopt);
        });
}

void ProfileScanner::Cancel() {
    if (_running) Finish(ScanOutcome::Cancelled, std::nullopt);
}

void ProfileScanner::Show(std::shared_ptr<const CameraFrame> frame) {
    if (!_running || !frame || frame->width <= 0 || frame->height <= 0) return;
    if (!_preview || _preview->Width() != frame->width || _preview->Height() != frame->height)
        _preview = std::make_shared<Texture>(frame->width, frame->height, TextureFormat::Rgba8);
    _preview->Upload(frame->pixels);
    if (_callbacks.preview) _callbacks.preview(_preview);
    // Frames that arrive while the worker is busy are shown but not read, so pictures do not queue
    // up behind a slow decode.
    if (_decoding || _found) return;
    _decoding = true;
    std::weak_ptr<bool> alive = _alive;
    // The lambda shares ownership of the frame, which keeps its pixels alive while they are read.
    // On the worker it does not touch the scanner; that happens only back on the main thread,
    // after the token check.
    _worker.Post([this, alive, frame] {
        auto text = QrReader::Read(*frame);
        MainThreadQueue::Instance().Post([this, alive, text = std::move(text)] {
            if (!alive.expired()) Decoded(text);
        });
    });
}

void ProfileScanner::Decoded(std::optional<std::string> text) {
    // Cleared before the checks, so that a result arriving after a cancel still frees the worker
    // for the next scan.
    _decoding = false;
    if (!_running || _found || !text) return;
    _found = true;
    Log::Info("[ProfileScanner] Read a code: {}", Uri::ForLog(*text));
    // The camera's work is done; the preview stays until the address has answered.
    _stream.reset();
    _resolving.emplace(Resolve(std::move(*text)));
}

Task<> ProfileScanner::Resolve(std::string text) {
    auto profile = co_await ProfileFromCode(std::move(text));
    const ScanOutcome outcome = profile ? ScanOutcome::Saved : ScanOutcome::NoProfile;
    // Finish on the next turn of the queue, so that this task is not destroyed while it runs.
    std::weak_ptr<bool> alive = _alive;
    MainThreadQueue::Instance().Post([this, alive, outcome, profile = std::move(profile)] {
        if (!alive.expired() && _running) Finish(outcome, profile);
    });
}

Task<std::optional<ViewerProfile>> ProfileScanner::ProfileFromCode(std::string text) {
    // A text that already carries the parameter is settled without the network, even when its
    // value does not decode.
    if (auto value = ViewerProfileCodec::ProfileParameter(text)) co_return ViewerProfileCodec::DecodeText(*value);
    const auto uri = Uri::Parse(text);
    if (!uri || (uri->Scheme() != "http" && uri->Scheme() != "https")) co_return std::nullopt;
    HttpRequest request{.url = text};
    request.limits.maxBodyBytes = MaxAnswerBytes;
    request.limits.maxRedirects = MaxRedirects;
    request.limits.connectTimeout = std::chrono::seconds(10);
    request.limits.silenceTimeout = std::chrono::seconds(10);
    const HttpResponse response = co_await Http::Get(std::move(request));
    if (!response.Answered()) {
        Log::Info("[ProfileScanner] The viewer's address gave no answer: {}", response.ErrorText());
        co_return std::nullopt;
    }
    // Only the address reached after the redirects matters here; the answer's body is not read.
    const auto value = ViewerProfileCodec::ProfileParameter(response.finalUrl);
    if (!value) co_return std::nullopt;
    co_return ViewerProfileCodec::DecodeText(*value);
}

void ProfileScanner::Finish(ScanOutcome outcome, std::optional<ViewerProfile> profile) {
    // Cleared first, so that the callbacks below see the scan as over and a late frame or result
    // is dropped. The finished callback comes last, when the stream, task and preview are already
    // released.
    _running = false;
    _stream.reset();
    _resolving.reset();
    _preview.reset();
    if (_callbacks.preview) _callbacks.preview(nullptr);
    Log::Info("[ProfileScanner] Scan ended: {}", outcome == ScanOutcome::Saved       ? "profile read"
                                                 : outcome == ScanOutcome::NoCamera  ? "no camera"
                                                 : outcome == ScanOutcome::NoProfile ? "no profile in the code"
                                                                                     : "cancelled");
    _callbacks.finished(outcome, std::move(profile));
}

} // namespace Platform
