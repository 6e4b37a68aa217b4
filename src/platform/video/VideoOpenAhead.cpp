/*
 * Keeps at most one video session opened early, in a single slot, until a decoder asks for it. The
 * constructor fills the slot and a relay stores what the session reports meanwhile. Take either
 * moves the session out and connects the relay to the caller's reporter, or closes it when the
 * settings differ. The slot has no lock of its own, so only the main thread may touch it, while
 * reports may come from any thread.
 */
#include "platform/video/VideoOpenAhead.h"

#include "platform/base/Log.h"
#include "platform/render/GraphicsLimits.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Platform {
namespace {

// Holds a session's reports until a decoder takes the session over, then hands them on as they come.
class ReportRelay {
public:
    // Any thread.
    void Report(SessionReport report, VideoError error) {
        std::lock_guard guard(_lock);
        if (_target) {
            _target(report, error);
        } else {
            _held.emplace_back(report, error);
        }
    }

    void HandTo(VideoSession::Reporter target) {
        std::lock_guard guard(_lock);
        // Replayed under the lock, so a report arriving meanwhile waits and order is kept. The
        // target must not call back into this relay, as the mutex is not recursive.
        for (const auto& [report, error] : _held) target(report, error);
        _held.clear();
        _target = std::move(target);
    }

private:
    std::mutex _lock;
    std::vector<std::pair<SessionReport, VideoError>> _held; // guarded by _lock
    VideoSession::Reporter _target;                          // guarded by _lock
};

struct OpenedAhead {
    SessionSettings settings;
    std::shared_ptr<VideoSession> session;
    std::shared_ptr<ReportRelay> relay;
};

// Main thread only.
std::optional<OpenedAhead>& Opened() {
    static std::optional<OpenedAhead> opened;
    return opened;
}

void CloseOpened() {
    if (auto& opened = Opened()) {
        opened->session->Close();
        opened.reset();
    }
}

} // namespace

VideoOpenAhead::VideoOpenAhead(std::string_view address) {
    CloseOpened();
    std::string reason;
    auto source = VideoSource::FromAddress(address, reason);
    if (!source) return;
    // What a picture decoder made with the default settings asks for.
    SessionSettings settings;
    settings.source = std::move(*source);
    settings.largestPicture = GraphicsLimits::Get().maxTextureSize;
    Log::Info("[VideoDecoder] opening {} ahead of its scene", settings.source.forLog);
    auto relay = std::make_shared<ReportRelay>();
    // The callback shares ownership of the relay, which therefore outlives the slot's entry.
    auto session = VideoSession::Start(
        settings, [relay](SessionReport report, VideoError error) { relay->Report(report, error); });
    Opened() = OpenedAhead{std::move(settings), std::move(session), std::move(relay)};
}

VideoOpenAhead::~VideoOpenAhead() { CloseOpened(); }

std::shared_ptr<VideoSession> VideoOpenAhead::Take(const SessionSettings& settings,
                                                   const VideoSession::Reporter& reporter) {
    auto& opened = Opened();
    if (!opened) return nullptr;
    const SessionSettings& ahead = opened->settings;
    // Volume and muting are not compared, since they are set on the session below.
    const bool same = ahead.source.uri == settings.source.uri && ahead.role == settings.role &&
                      ahead.largestPicture == settings.largestPicture &&
                      ahead.silenceLimitSeconds == settings.silenceLimitSeconds && !settings.soundTap;
    if (!same) {
        CloseOpened();
        return nullptr;
    }
    // Moved out first, so that the reset empties the slot without closing the session.
    auto session = std::move(opened->session);
    auto relay = std::move(opened->relay);
    opened.reset();
    // Held reports reach the reporter here, before the caller has the session.
    relay->HandTo(reporter);
    session->SetVolume(settings.volume);
    session->SetMuted(settings.muted);
    Log::Info("[VideoDecoder] {} was opened ahead", settings.source.forLog);
    return session;
}

} // namespace Platform
