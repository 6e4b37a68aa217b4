/*
 * Opens a medium on the video or photo player, with an optional second player for its sound, and
 * turns the players' events into the theater's own. Play resets the per-medium flags and
 * OpenSource does the opening. Content then becomes ready through a FirstFrameReady event or
 * through the fallback polled in Update, and both end in TriggerContentReady, which acts once per
 * Play. Events are synchronous, so a handler can close or reopen in the middle of an open; a
 * serial number shared by OpenSource and Close detects that.
 */
#include "playback/Theater.h"

#include "platform/base/Log.h"
#include "platform/net/Uri.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

using MultiMediaPlayer::Error;
using MultiMediaPlayer::MultiPlayerEventType;
using MultiMediaPlayer::PlaybackErrorType;
using MultiMediaPlayer::Player;

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) return false;
    }
    return true;
}

// The file-system path an address stands for: a file URL's decoded path, else the address itself.
std::string PlainPath(const std::string& address) {
    if (const auto uri = Platform::Uri::Parse(address); uri && uri->Scheme() == "file")
        if (auto path = Platform::Uri::Decode(uri->Path())) return *path;
    return address;
}

} // namespace

void Theater::Start() {
    // Makes the queries and controls work on a player before the first Play.
    currentPlayer = videoPlayer;
    const auto subscribe = [this](Player* player) {
        if (!player) return;
        std::weak_ptr<const void> owner = weak_from_this();
        // The handler is bound to its player, so PlayerEventHandler can tell the medium's own
        // player from the sound track's.
        player->OnPlayerEvent.Add(owner, [this, player](MultiPlayerEventType type, Error error) {
            PlayerEventHandler(*player, type, error);
        });
    };
    subscribe(videoPlayer.Get());
    subscribe(audioPlayer.Get());
    subscribe(photoPlayer.Get());
}

void Theater::Update() {
    // The flag is computed before the fallback runs, so content made ready by the fallback ends
    // the loading state on the next frame's update.
    UpdateLoadingState();
    CheckFirstFrameReadyFallback();
}

void Theater::Play(const std::string& mediaUrl, const std::optional<std::string>& audioUrl, bool isImage,
                   Vesk::Data::StereoPacking stereoPacking, float startTimeMs) {
    Platform::Log::Info("[Theater] Open: {}", Platform::Uri::ForLog(mediaUrl));
    currentMediaUrl = mediaUrl;
    isFirstFrameReady = false;
    hasTriggeredContentReceived = false;
    firstPlaybackDetectedTime = -1;
    // A kept position wins over the start time: with 42000 pending and a start time of 0, the show
    // jumps to 42000 once its content is ready. Anything below 1 ms counts as no position.
    if (PendingSeekMs < 1) PendingSeekMs = startTimeMs;
    if (auto* player = videoPlayer.Get()) player->SetStereoPacking(stereoPacking);
    if (auto* player = photoPlayer.Get()) player->SetStereoPacking(stereoPacking);
    OpenSource(mediaUrl, audioUrl, isImage);
}

void Theater::SetObjectActive(Player* player, bool active) {
    if (player) player->Object().SetActive(active);
}

void Theater::CloseUnused(bool isImage, bool hasAudio) {
    // Whatever the last medium left playing in a player this one does not use is closed, so no sound of it
    // goes on and none of its events arrives.
    if (isImage && videoPlayer) videoPlayer->CloseVideo();
    if (!hasAudio && audioPlayer) audioPlayer->CloseVideo();
    if (!isImage && photoPlayer) photoPlayer->CloseVideo();
}

// The order matters: the old sync goes off while currentPlayer still names the old player, unused
// players are closed, objects are switched, and only then is the new player chosen and opened.
void Theater::OpenSource(const std::string& mediaUrl, const std::optional<std::string>& audioUrl, bool isImage) {
    const bool hasAudio = audioUrl && !audioUrl->empty();
    Platform::Log::Info("[Theater] OpenSource: {}", Platform::Uri::ForLog(mediaUrl));
    // If this open takes serial 5 and a handler calls Close during it, the counter becomes 6, and
    // the comparisons below make this call return without touching the newer state.
    const unsigned long serial = ++_openSerial;
    Error mainError = Error::None;
    Error audioError = Error::None;
    isStalled = false;
    // A seek of the last medium that never finished must not hold this one in loading.
    isSeeking = false;
    // Stays false until the open is accepted, which keeps both the loading flag and the
    // first-frame fallback quiet meanwhile.
    _hasValidMediaSource = false;
    // The last medium's sync is switched off whichever player it was on; this open switches its own on below.
    if (auto* player = currentPlayer.Get()) player->SetSync(false);
    CloseUnused(isImage, hasAudio);

    SetObjectActive(videoPlayer.Get(), !isImage);
    SetObjectActive(audioPlayer.Get(), hasAudio);
    SetObjectActive(photoPlayer.Get(), isImage);
    if (isImage)
        currentPlayer = photoPlayer;
    else
        currentPlayer = videoPlayer;
    Player* player = currentPlayer.Get();
    if (!player) {
        Platform::Log::Warning("[Theater] OpenSource: no player for this medium");
        OnPlaybackError.Invoke(PlaybackErrorType::Generic);
        return;
    }

    // With a separate sound track the video must not start by itself, or it would run ahead; both
    // are opened paused and the sync switched on below starts them together.
    bool ok = player->TryToOpenVideoFromFile(mediaUrl, mainError, !hasAudio);
    if (ok && hasAudio && audioPlayer) {
        ok = audioPlayer->TryToOpenVideoFromFile(*audioUrl, audioError, false);
        player->Pause();
        audioPlayer->Pause();
    }
    if (serial != _openSerial) return; // a handler closed or reopened from inside the open
    player->SetSync(!isImage && hasAudio);
    // At most one of the two opens has failed here, since the sound track is tried only after the
    // picture opened. The picture's error is taken first, and the sound track's when the picture
    // has none.
    if (!ok) OnPlaybackError.Invoke(CategorizeError(mainError != Error::None ? mainError : audioError));
    // The error's handlers may also close or reopen, and the flag then belongs to that later call.
    if (serial != _openSerial) return;
    _hasValidMediaSource = ok;
}

void Theater::Close() {
    // Raised before anything is closed, so an OpenSource still on the call stack sees that it has
    // been overtaken.
    ++_openSerial;
    if (auto* player = currentPlayer.Get()) player->SetSync(false);
    if (auto* player = videoPlayer.Get()) player->CloseVideo();
    if (auto* player = audioPlayer.Get()) player->CloseVideo();
    if (auto* player = photoPlayer.Get()) player->CloseVideo();
    _hasValidMediaSource = false;
    // A pending position belongs to the medium it was kept for.
    PendingSeekMs = 0;
}

void Theater::UpdateLoadingState() {
    const Player* player = currentPlayer.Get();
    // Without an accepted medium nothing counts as loading. With one, a network stall, a seek seen
    // by polling or by events, or a missing first frame each keeps the flag up.
    _isLoading =
        _hasValidMediaSource && (isStalled || (player && player->IsSeeking()) || isSeeking || !isFirstFrameReady);
}

// Covers a medium that visibly runs without having reported its first frame. It must have a size
// and either a position past 0 or a playing state, and hold that for longer than
// FirstFrameFallbackSeconds: first seen at 10.0 s, it is taken as ready on the first frame after
// 10.5 s.
void Theater::CheckFirstFrameReadyFallback() {
    if (hasTriggeredContentReceived || !_hasValidMediaSource || isFirstFrameReady) return;
    const Player* player = currentPlayer.Get();
    if (!player) return;
    const bool sized = player->GetVideoWidth() > 0 && player->GetVideoHeight() > 0;
    const float time = player->GetCurrentTimeMs();
    const bool playing = player->IsPlaying();
    if (!sized || !(time > 0 || playing)) {
        // The wait must pass in one unbroken run of frames in which the video looks played.
        firstPlaybackDetectedTime = -1;
        return;
    }
    const double now = Platform::Time::RealtimeSinceStartup();
    if (firstPlaybackDetectedTime < 0) {
        firstPlaybackDetectedTime = now;
        Platform::Log::Info(
            "[Theater] Detected video playback without FirstFrameReady event - starting fallback timer");
    } else if (now - firstPlaybackDetectedTime > FirstFrameFallbackSeconds) {
        Platform::Log::Warning(
            "[Theater] FirstFrameReady event never fired, but video is playing. Triggering content ready as fallback.");
        TriggerContentReady();
    }
}

void Theater::TriggerContentReady() {
    if (hasTriggeredContentReceived) return;
    Platform::Log::Info("[Theater] TriggerContentReady");
    // Both flags are set before the player is touched or an event raised, so a FirstFrameReady
    // arriving from inside the steps below cannot run them again.
    isFirstFrameReady = true;
    hasTriggeredContentReceived = true;
    Player* player = currentPlayer.Get();
    if (!player) return;
    // Whatever played before readiness is wound back without pausing, and then the pending
    // position, if there is one, is applied on top.
    player->Rewind(false);
    if (PendingSeekMs >= 1) player->Seek(PendingSeekMs);
    // Cleared before the events, so a handler that starts another medium does not inherit this
    // position.
    PendingSeekMs = 0;
    // The size goes out before the start, so listeners to OnPlaybackStarted can already rely on
    // it.
    InvokeResolutionChanged();
    OnPlaybackStarted.Invoke();
}

void Theater::InvokeResolutionChanged() {
    if (OnResolutionChanged.Empty()) return;
    if (const Player* player = currentPlayer.Get())
        OnResolutionChanged.Invoke(player->GetVideoWidth(), player->GetVideoHeight());
}

void Theater::PlayerEventHandler(const Player& sender, MultiPlayerEventType type, Error error) {
    if (error != Error::None)
        Platform::Log::Info("[Theater] PlayerEventHandler: {}, error: {}", EnumName(type), EnumName(error));
    else
        Platform::Log::Info("[Theater] PlayerEventHandler: {}", EnumName(type));
    // The picture's size, readiness and end are those of the medium's own player; a separate sound track only
    // adds its failures and its waits for the network.
    const Sender from = &sender == currentPlayer.Get() ? Sender::Current : Sender::Other;
    switch (type) {
    case MultiPlayerEventType::FirstFrameReady:
        if (from == Sender::Current) TriggerContentReady();
        break;
    case MultiPlayerEventType::FinishedPlaying:
        if (from == Sender::Current) {
            currentPlayer->Rewind(true);
            OnPlaybackFinished.Invoke();
            _hasValidMediaSource = false;
        }
        break;
    // Taken from either player, as a sound track waiting for the network holds up the show too.
    case MultiPlayerEventType::Stalled: isStalled = true; break;
    case MultiPlayerEventType::Unstalled: isStalled = false; break;
    case MultiPlayerEventType::ResolutionChanged:
        if (from == Sender::Current) InvokeResolutionChanged();
        break;
    // The sync's corrections of the sound track are seeks too, but no wait the user should see.
    case MultiPlayerEventType::StartedSeeking:
        if (from == Sender::Current) isSeeking = true;
        break;
    case MultiPlayerEventType::FinishedSeeking:
        if (from == Sender::Current) isSeeking = false;
        break;
    default: break;
    }
    // Checked apart from the type, so an error carried by any event, from either player, is
    // reported.
    if (error != Error::None) {
        const std::string message = currentPlayer ? currentPlayer->GetErrorMessage(error) : std::string();
        Platform::Log::Info("[Theater] Playback error: {} - {}", EnumName(error), message);
        OnPlaybackError.Invoke(CategorizeError(error));
    }
}

bool Theater::IsLocalFile(std::string_view path) {
    // An empty address is not local, which spares CategorizeError a disk check for it.
    return !path.empty() && !StartsWithIgnoringCase(path, "http://") && !StartsWithIgnoringCase(path, "https://");
}

PlaybackErrorType Theater::CategorizeError(Error error) const {
    if (IsLocalFile(currentMediaUrl)) {
        std::error_code ignored;
        // The overload with an error code does not throw; a path that cannot be examined yields
        // false and is reported as not found as well.
        if (!std::filesystem::exists(PlainPath(currentMediaUrl), ignored)) return PlaybackErrorType::FileNotFound;
    }
    const Player* player = currentPlayer.Get();
    const int width = player ? player->GetVideoWidth() : 0;
    const int height = player ? player->GetVideoHeight() : 0;
    const bool failed = error == Error::LoadFailed || error == Error::DecodeFailed;
    // Size is tested before the format, so a failed decode at 3840x2160 gives ResolutionTooHigh,
    // while the same error at 1920x1080 gives FormatNotSupported. A load failure at the smaller
    // size stays Generic.
    if ((width >= 3840 || height >= 2160) && failed) return PlaybackErrorType::ResolutionTooHigh;
    if (error == Error::DecodeFailed) return PlaybackErrorType::FormatNotSupported;
    return PlaybackErrorType::Generic;
}

void Theater::SeekFast(float timeMs) {
    Player* player = currentPlayer.Get();
    if (!player) return;
    player->Seek(timeMs);
    // Set at once, so IsPlaying is false right after the call; the next Update computes the flag
    // afresh.
    _isLoading = true;
    if (player->IsSync()) player->ReSync(timeMs);
}

void Theater::SeekFast01(float progress) {
    // With a duration of 120000 ms, 0.25 seeks to 30000 ms.
    if (const Player* player = currentPlayer.Get()) SeekFast(player->GetVideoDurationMs() * progress);
}

void Theater::TogglePlayPause() {
    // IsPlaying is false while loading, so a toggle at that time leads to Resume.
    if (IsPlaying())
        Pause();
    else
        Resume();
}

void Theater::Pause() {
    if (Player* player = currentPlayer.Get()) {
        player->Pause();
        // Also raises the pause request on the syncs that are on, so that the sound track stops
        // with the picture.
        player->SyncPausePlayHandler();
    }
}

void Theater::Resume() {
    if (Player* player = currentPlayer.Get()) {
        player->Play();
        player->SyncStartPlayHandler();
    }
}

void Theater::SetVolume(float volume, bool mute) {
    // Both sound sources get the same values, so the volume holds whichever of them carries the
    // sound. Photos have none.
    for (auto* player : {videoPlayer.Get(), audioPlayer.Get()}) {
        if (!player) continue;
        player->SetVolume(volume);
        player->MuteAudio(mute);
    }
}

bool Theater::IsPlaying() const {
    const Player* player = currentPlayer.Get();
    return !_isLoading && player && player->IsPlaying() && !player->IsPaused();
}

float Theater::Progress() const {
    const Player* player = currentPlayer.Get();
    if (!player) return 0;
    const float progress = player->GetCurrentTimeMs() / player->GetVideoDurationMs();
    // 0 divided by 0 gives NaN, which clamp would pass through; a positive time over a zero
    // duration is infinite and is clamped to 1.
    if (std::isnan(progress)) return 0;
    return std::clamp(progress, 0.0f, 1.0f);
}

float Theater::CurrentTimeMs() const {
    const Player* player = currentPlayer.Get();
    return player ? player->GetCurrentTimeMs() : 0;
}

float Theater::DurationMs() const {
    const Player* player = currentPlayer.Get();
    return player ? player->GetVideoDurationMs() : 0;
}
