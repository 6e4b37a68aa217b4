/*
 * Runs a medium through its states on the main thread, while a session does the reading and
 * decoding and posts its reports back through the main-thread queue. Open starts or takes over a
 * session; OnReport and OnReady turn its reports into state changes and events. A generation
 * number, raised by each Close and so by each Open, ties reports and queued events to their
 * medium: those with an older number are dropped. Events caused inside a public call go through
 * Queue, while those caused by a report are emitted directly, as that code already runs as a queue
 * job.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/video/SubtitleTrack.h"
#include "platform/video/VideoOpenAhead.h"
#include "platform/video/VideoSession.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace Platform {
namespace {

// Position subtracts a sample's atSeconds from this, so samples need to be stamped by the same
// steady clock.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// AudioTracks returns a reference, so the empty list has to outlive the call.
const std::vector<AudioTrack> NoTracks;

} // namespace

// What the decoder's threads post to reaches the decoder through this, and only while the decoder exists.
struct VideoDecoder::Inbox {
    VideoDecoder* decoder; // not owned: the decoder owns the inbox
};

VideoDecoder::VideoDecoder(VideoDecoderSettings settings)
    : _settings(settings), _inbox(std::make_shared<Inbox>(Inbox{this})) {}

VideoDecoder::~VideoDecoder() { Close(); }

bool VideoDecoder::Open(std::string_view address, OpenPlay play) {
    Close();
    std::string reason;
    auto source = VideoSource::FromAddress(address, reason);
    if (!source) {
        Log::Warning("[VideoDecoder] refused to open: {}", reason);
        return false;
    }
    Log::Info("[VideoDecoder] opening {}", source->forLog);
    SessionSettings settings;
    settings.source = std::move(*source);
    settings.role = _settings.role;
    settings.playWhenReady = play == OpenPlay::AtOnce;
    settings.largestPicture = GraphicsLimits::Get().maxTextureSize;
    settings.silenceLimitSeconds = _settings.silenceLimitSeconds;
    settings.volume = _volume;
    settings.muted = _muted;
    settings.soundTap = _settings.soundTap;
    _state = VideoPlayState::Opening;
    _playWanted = play == OpenPlay::AtOnce;
    // Read after Close has raised it, so this open's reports carry the number OnReport will
    // compare with.
    const unsigned long generation = _generation;
    // The reporter holds the inbox weakly, so a session that outlives the decoder does not keep
    // the inbox alive. The lock is tried only inside the main-thread job, where the decoder is
    // used too.
    auto reporter = [inbox = std::weak_ptr<Inbox>(_inbox), generation](SessionReport report, VideoError error) {
        MainThreadQueue::Instance().Post([inbox, generation, report, error] {
            if (auto alive = inbox.lock()) alive->decoder->OnReport(generation, report, error);
        });
    };
    if (settings.role == DecoderRole::Picture) _session = VideoOpenAhead::Take(settings, reporter);
    if (!_session) _session = VideoSession::Start(std::move(settings), std::move(reporter));
    if (_playWanted) _session->SetPlaying(true);
    return true;
}

void VideoDecoder::Close() {
    // A new generation first: whatever the old medium still posts is dropped.
    ++_generation;
    // The session is told to close before the reference goes, as this need not be the last one.
    // Volume, muting and hints are left as they are, for the next open.
    if (_session) _session->Close();
    _session.reset();
    _subtitles.reset();
    _state = VideoPlayState::Closed;
    _playWanted = _started = _stalled = _seeking = _soughtSinceOpen = _seekRunsOn = false;
    _reportedWidth = _reportedHeight = 0;
    _tracks.clear();
    _activeTrack = -1;
    _duration = 0;
}

void VideoDecoder::Play() {
    // While opening, only the wish is noted and passed to the session; OnReady picks the state
    // from it, and no Unpaused is sent. States without a playable session return before the
    // session is touched.
    switch (_state) {
    case VideoPlayState::Opening: _playWanted = true; break;
    // Seek turns Finished into Paused, and the next case turns that into Playing. Setting Playing
    // before the seek would make Seek treat the medium as one that had not ended.
    case VideoPlayState::Finished: Seek(0, SeekAccuracy::Exact); [[fallthrough]];
    case VideoPlayState::Paused:
        _state = VideoPlayState::Playing;
        _playWanted = true;
        Queue(VideoEventType::Unpaused);
        break;
    default: return;
    }
    _session->SetPlaying(true);
}

void VideoDecoder::Pause() {
    switch (_state) {
    case VideoPlayState::Opening: _playWanted = false; break;
    case VideoPlayState::Playing:
        _state = VideoPlayState::Paused;
        _playWanted = false;
        Queue(VideoEventType::Paused);
        break;
    default: return;
    }
    _session->SetPlaying(false);
}

void VideoDecoder::Rewind(RewindPause pause) {
    if (pause == RewindPause::Pause) Pause();
    if (!_session || _state == VideoPlayState::Failed) return;
    // With nothing sought yet, a position of 0.3 leaves the medium alone and 0.8 seeks to 0. After
    // any seek even 0.3 leads to a new one.
    const bool atStart = !_soughtSinceOpen && _state != VideoPlayState::Finished && Position() <= FreeRewindSeconds;
    if (!atStart) Seek(0, SeekAccuracy::Exact);
}

void VideoDecoder::Seek(double seconds, SeekAccuracy accuracy) {
    if (!_session || _state == VideoPlayState::Failed) return;
    // Already there: a sound track shorter than its picture is asked so by its sync each frame.
    if (_state == VideoPlayState::Finished && Duration() > 0 && seconds >= Duration()) return;
    // Only the first seek of a run queues the event; _seeking stays set until SeekLanded clears
    // it.
    if (!_seeking) Queue(VideoEventType::StartedSeeking);
    _seeking = true;
    _soughtSinceOpen = true;
    const double duration = Duration();
    // A duration of 0 means unknown, so only the lower bound holds then. With 60 known, 75 becomes
    // 60 and -2 becomes 0.
    _seekTarget = std::clamp(seconds, 0.0, duration > 0 ? duration : std::numeric_limits<double>::max());
    _seekRunsOn = accuracy == SeekAccuracy::KeyFrame && _state == VideoPlayState::Playing;
    _seekRequestedAt = SteadySeconds();
    if (_state == VideoPlayState::Finished) _state = VideoPlayState::Paused;
    _session->Seek(_seekTarget, accuracy, _seekRunsOn);
}

bool VideoDecoder::CanPlay() const {
    return _state == VideoPlayState::Paused || _state == VideoPlayState::Playing || _state == VideoPlayState::Finished;
}

// During a seek the answer comes from the target, not from the session, whose clock may still be
// at the old place. A key-frame seek to 30 asked for 0.2 seconds ago while playing gives 30.2, an
// exact one 30. Otherwise a running sample of 12.00 taken 0.04 seconds ago gives 12.04. The result
// never passes a known duration.
double VideoDecoder::Position() const {
    if (!_session || _state == VideoPlayState::Closed) return 0;
    const double now = SteadySeconds();
    double seconds = 0;
    if (_seeking) {
        seconds = _seekTarget + (_seekRunsOn ? now - _seekRequestedAt : 0);
    } else if (_state == VideoPlayState::Finished) {
        return Duration();
    } else {
        const PositionSample sample = _session->Position();
        seconds = sample.seconds;
        // Between the decoder thread's looks the clock is taken to run on, while it really plays.
        if (sample.running && _state == VideoPlayState::Playing && !_stalled) seconds += now - sample.atSeconds;
    }
    const double duration = Duration();
    return std::clamp(seconds, 0.0, duration > 0 ? duration : std::numeric_limits<double>::max());
}

double VideoDecoder::Duration() const {
    // A stream read without ranges may learn its duration only after it is ready.
    return _session ? std::max(_duration, _session->Description().durationSeconds) : 0;
}

int VideoDecoder::Width() const {
    const auto format = FrameFormat();
    return format ? format->DisplayWidth() : 0;
}

int VideoDecoder::Height() const {
    const auto format = FrameFormat();
    return format ? format->DisplayHeight() : 0;
}

void VideoDecoder::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_session) _session->SetVolume(_volume);
}

void VideoDecoder::SetMuted(bool muted) {
    _muted = muted;
    if (_session) _session->SetMuted(muted);
}

const std::vector<AudioTrack>& VideoDecoder::AudioTracks() const { return _session ? _tracks : NoTracks; }

int VideoDecoder::ActiveAudioTrack() const { return _activeTrack; }

void VideoDecoder::SetAudioTrack(int index) {
    if (!_session || index < 0 || index >= static_cast<int>(_tracks.size())) return;
    // Set at once, so ActiveAudioTrack answers with the choice before the session confirms it; a
    // later TracksChanged report overwrites it.
    _activeTrack = index;
    _session->SetAudioTrack(index);
}

bool VideoDecoder::EnableSubtitles(std::string_view address) {
    if (!_session) return false;
    std::string reason;
    auto source = VideoSource::FromAddress(address, reason);
    if (!source) {
        Log::Warning("[VideoDecoder] refused subtitles: {}", reason);
        return false;
    }
    const unsigned long generation = _generation;
    // Replacing a track destroys the one before it, so a reading still under way for that one no
    // longer calls back.
    _subtitles = std::make_unique<SubtitleTrack>(std::move(*source), [this, generation](int cues) {
        // The track goes with its medium, so this runs only while both exist; the check is for clarity.
        if (generation != _generation) return;
        Log::Info("[VideoDecoder] {} subtitles read", cues);
        Emit(VideoEventType::TextTracksChanged);
    });
    return true;
}

void VideoDecoder::DisableSubtitles() {
    if (!_subtitles) return;
    _subtitles.reset();
    Queue(VideoEventType::TextTracksChanged);
}

std::string VideoDecoder::SubtitleText() const { return _subtitles ? _subtitles->TextAt(Position()) : std::string(); }

std::optional<VideoFrame> VideoDecoder::TakeFrame(unsigned long& serial) {
    if (!_session) return std::nullopt;
    auto frame = _session->TakeFrame(serial);
    // Inside a call, so a new size is told through the queue.
    if (frame && _reportedWidth > 0 && CheckResolution()) Queue(VideoEventType::ResolutionChanged);
    return frame;
}

std::optional<VideoFrameFormat> VideoDecoder::FrameFormat() const {
    return _session ? _session->FrameFormat() : std::nullopt;
}

VideoStereoPacking VideoDecoder::DetectedStereoPacking() const {
    const auto format = FrameFormat();
    // Monoscopic from the stream counts as no statement, so the hints decide then.
    if (format && format->stereoPacking != VideoStereoPacking::Monoscopic) return format->stereoPacking;
    return _hints.stereoPacking;
}

void VideoDecoder::OnReport(unsigned long generation, SessionReport report, VideoError error) {
    // In the branches below the state changes before the event goes out, so a handler sees the new
    // state and may call back into the decoder.
    if (generation != _generation || !_session) return;
    switch (report) {
    case SessionReport::Ready: OnReady(); break;
    case SessionReport::Playing:
        if (!std::exchange(_started, true)) Emit(VideoEventType::Started);
        break;
    case SessionReport::SeekLanded:
        if (!_seeking) break;
        _seeking = false;
        Emit(VideoEventType::FinishedSeeking);
        break;
    case SessionReport::Finished:
        // Paused is accepted as well, since a pause may be made while the report waits in the
        // queue.
        if (_state != VideoPlayState::Playing && _state != VideoPlayState::Paused) break;
        _state = VideoPlayState::Finished;
        _playWanted = false;
        Emit(VideoEventType::FinishedPlaying);
        break;
    case SessionReport::Failed:
        // The session stays until Close, but Play, Pause and Seek do nothing in this state.
        _state = VideoPlayState::Failed;
        _seeking = _stalled = false;
        Emit(VideoEventType::Error, error);
        break;
    case SessionReport::Stalled:
    case SessionReport::Unstalled:
        _stalled = report == SessionReport::Stalled;
        Emit(_stalled ? VideoEventType::Stalled : VideoEventType::Unstalled);
        break;
    case SessionReport::TracksChanged: {
        const MediaDescription description = _session->Description();
        _tracks = description.tracks;
        _activeTrack = description.activeTrack;
        break;
    }
    }
}

void VideoDecoder::OnReady() {
    if (_state != VideoPlayState::Opening) return;
    const MediaDescription description = _session->Description();
    _duration = description.durationSeconds;
    _tracks = description.tracks;
    _activeTrack = description.activeTrack;
    _state = _playWanted ? VideoPlayState::Playing : VideoPlayState::Paused;
    // Each handler may close or reopen the decoder; the remaining events would then belong to a
    // medium that is gone, so the chain stops at the first false.
    if (!Emit(VideoEventType::MetaDataReady) || !Emit(VideoEventType::ReadyToPlay)) return;
    if (!description.hasPicture) return;
    if (CheckResolution() && !Emit(VideoEventType::ResolutionChanged)) return;
    if (_reportedWidth > 0) Emit(VideoEventType::FirstFrameReady);
}

// Compares the shown size, not the stored one, so a format change that leaves the shown size alone
// is not reported.
bool VideoDecoder::CheckResolution() {
    const auto format = FrameFormat();
    if (!format) return false;
    const int width = format->DisplayWidth(), height = format->DisplayHeight();
    if (width == _reportedWidth && height == _reportedHeight) return false;
    _reportedWidth = width;
    _reportedHeight = height;
    return true;
}

bool VideoDecoder::Emit(VideoEventType type, VideoError error) {
    // Kept in a local because a handler that calls Open or Close raises the member during Invoke.
    const unsigned long generation = _generation;
    events.Invoke(type, error);
    return generation == _generation;
}

void VideoDecoder::Queue(VideoEventType type) {
    // The generation is captured now and compared when the job runs, so an event queued just
    // before Close is never delivered.
    MainThreadQueue::Instance().Post([inbox = std::weak_ptr<Inbox>(_inbox), generation = _generation, type] {
        auto alive = inbox.lock();
        if (alive && alive->decoder->_generation == generation) alive->decoder->Emit(type);
    });
}

} // namespace Platform
