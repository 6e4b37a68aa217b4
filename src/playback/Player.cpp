/*
 * Routes start, pause and re-seek requests either to the linked sync components or to the player
 * itself. While the audio sync is on, starting and pausing only change its pause flag, and the
 * sync moves the pair; otherwise the player's own Play and Pause are called. Unset links are
 * skipped throughout.
 */
#include "playback/Player.h"

#include "platform/scene/Wait.h"
#include "playback/PlaybackSync.h"

namespace MultiMediaPlayer {

bool Player::IsOn(const Platform::Ref<PlaybackSync>& sync) { return sync && sync->Enabled(); }

bool Player::IsSync() const { return IsOn(audioPlaybackSync) || IsOn(subtitlesPlaybackSync); }

bool Player::IsSynced() const {
    if (!audioPlaybackSync) return true;
    return audioPlaybackSync->GetState() != PlaybackSync::State::Loading || !audioPlaybackSync->Enabled();
}

void Player::SetSync(bool syncEnable) {
    PlaybackSync* sync = audioPlaybackSync.Get();
    if (!sync) return;
    if (syncEnable) {
        sync->bPause = false;
        // Re-seeked before it is enabled, so its first step already finds the slave at the start.
        sync->ReSync(0);
        sync->SetEnabled(true);
    } else {
        sync->SetEnabled(false);
    }
}

void Player::ReSync(float timeMs) {
    if (IsOn(audioPlaybackSync)) audioPlaybackSync->ReSync(timeMs);
    if (IsOn(subtitlesPlaybackSync)) subtitlesPlaybackSync->ReSync(timeMs);
}

void Player::SyncStartPlayHandler() { StartRoutine(WaitAndStartPlay()); }

// The sync is looked at after the wait, so its state at the end of the frame decides who starts,
// not its state when the handler was called.
Platform::Task<> Player::WaitAndStartPlay() {
    co_await Platform::EndOfFrame();
    if (IsOn(audioPlaybackSync))
        audioPlaybackSync->bPause = false;
    else
        Play();
    if (IsOn(subtitlesPlaybackSync)) subtitlesPlaybackSync->bPause = false;
}

void Player::SyncPausePlayHandler() {
    // With the sync on, the player is not paused here directly; without it, a player already
    // paused gets no second Pause.
    if (IsOn(audioPlaybackSync))
        audioPlaybackSync->bPause = true;
    else if (!IsPaused())
        Pause();
    if (IsOn(subtitlesPlaybackSync)) subtitlesPlaybackSync->bPause = true;
}

bool Player::EnableSubtitles(const std::string& filePath) {
    if (PlaybackSync* sync = subtitlesPlaybackSync.Get()) {
        sync->bPause = false;
        sync->ReSync(0);
        sync->SetEnabled(true);
    }
    return EnableSubtitlesInternal(filePath);
}

void Player::DisableSubtitles() {
    if (PlaybackSync* sync = subtitlesPlaybackSync.Get()) sync->SetEnabled(false);
    DisableSubtitlesInternal();
}

} // namespace MultiMediaPlayer
