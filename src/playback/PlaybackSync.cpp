/*
 * Steps a slave player through four states once a frame by polling the master. Loading holds the
 * slave until both can play, Playing corrects drift and mutes around each correction, and Paused
 * and Finished wait for the master to play again. ReSync enters from outside and restarts the
 * cycle.
 */
#include "playback/PlaybackSync.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "playback/VideoAudioPlayer.h"

#include <cmath>

namespace MultiMediaPlayer {

double PlaybackSync::Now() { return Platform::Time::RealtimeSinceStartup(); }

void PlaybackSync::Awake() {
    if (!audioPlayer) {
        SetEnabled(false);
        return;
    }
    if (_muteSlaves) audioPlayer->MuteAudio(true);
}

void PlaybackSync::OnDisable() {
    _state = State::Loading;
    bEnoughtBuffered = false;
}

void PlaybackSync::ReSync(float timeMs) {
    // Makes StepPlaying take a new startPlayingTime, which reopens the window in which a seeking
    // master holds the slave.
    playerIsPlaying = false;
    VideoAudioPlayer* slave = audioPlayer.Get();
    if (!slave) return;
    if (!_muteSlaves && timeMs > minMuteTime) {
        slave->MuteAudio(true);
        lastSyncTimestamp = Now();
    }
    slave->SeekFast(timeMs);
    if (slave->IsPaused() && !bPause)
        slave->Play();
    else if (slave->IsPlaying() && bPause)
        slave->Pause();
    _state = bPause ? State::Paused : State::Loading;
}

void PlaybackSync::LateUpdate() {
    // Awake tests only the slave, and the steps below use both players unchecked.
    if (!videoPlayer || !audioPlayer) return;
    switch (_state) {
    case State::Loading: StepLoading(); break;
    case State::Playing: StepPlaying(); break;
    case State::Paused: StepPaused(); break;
    case State::Finished: StepFinished(); break;
    }
}

bool PlaybackSync::IsAllVideosLoaded() {
    bEnoughtBuffered = true;
    return videoPlayer->CanPlay() && audioPlayer->CanPlay();
}

void PlaybackSync::StartPlay() {
    if (_masterControl) videoPlayer->Play();
    audioPlayer->Play();
    _state = State::Playing;
}

void PlaybackSync::PauseSlave() { audioPlayer->Pause(); }

void PlaybackSync::StepLoading() {
    if (IsAllVideosLoaded()) {
        // A pair the user paused while it loaded stays paused until the user resumes it.
        if (bPause) {
            if (_masterControl && !videoPlayer->IsPaused()) videoPlayer->Pause();
            PauseSlave();
            _state = State::Paused;
            return;
        }
        StartPlay();
        // Runs in the same frame to correct drift at once. It must follow StartPlay, which would
        // otherwise overwrite the state chosen here with Playing.
        StepPlaying();
        return;
    }
    if (_masterControl) videoPlayer->Pause();
    PauseSlave();
}

void PlaybackSync::StepPlaying() {
    VideoAudioPlayer& master = *videoPlayer;
    if (master.IsPlaying()) {
        if (!playerIsPlaying) {
            playerIsPlaying = true;
            startPlayingTime = Now();
        }
        // With maxSeekTime 2 and a master first seen playing at 10 s, a seek at 11 s sends the
        // pair back to Loading; at 12.5 s it no longer does.
        if (!master.IsSeeking() || Now() - startPlayingTime > maxSeekTime) {
            SyncIfNeeded();
            if (!_muteSlaves && Now() - lastSyncTimestamp > delay && !master.IsMuted()) audioPlayer->MuteAudio(false);
        } else {
            PauseSlave();
            _state = State::Loading;
        }
    } else {
        PauseSlave();
        _state = State::Loading;
    }
    // These two checks come last and override the state chosen above. A master that reports both
    // finished and paused ends in Paused.
    if (master.IsFinished()) {
        _state = State::Finished;
        PauseSlave();
    }
    if (master.IsPaused()) {
        PauseSlave();
        _state = State::Paused;
    }
}

void PlaybackSync::SyncIfNeeded() {
    VideoAudioPlayer& slave = *audioPlayer;
    const float masterMs = videoPlayer->GetCurrentTimeMs();
    const float slaveMs = slave.GetCurrentTimeMs();
    // With a tolerance of 30 and both coefficients at 1, the threshold is 60 ms. A master at 5000
    // and a slave at 5070 differ by 70, so the slave seeks to 5027, slightly ahead of the master.
    const float threshold = _toleranceMs * (videoPlayer->SyncTimeCoefficient() + slave.SyncTimeCoefficient());
    if (std::abs(masterMs - slaveMs) <= threshold) return;
    slave.SeekFast(masterMs + _toleranceMs * 0.9f);
    if (slave.IsPaused()) slave.Play();
    // Restarts the quiet period: with a delay of 0.5, a correction at 10 s keeps the slave muted
    // until just after 10.5 s, and each further correction extends that.
    lastSyncTimestamp = Now();
    if (!_muteSlaves) slave.MuteAudio(true);
}

void PlaybackSync::StepPaused() {
    Platform::Log::Info("Paused");
    if (videoPlayer->IsPlaying() && !videoPlayer->IsBuffering()) StartPlay();
}

void PlaybackSync::StepFinished() {
    Platform::Log::Info("PlaybackSync : State.Finished");
    // A replay from the start after the end brings the sound track back with it.
    if (videoPlayer->IsPlaying() && !videoPlayer->IsFinished()) ReSync(videoPlayer->GetCurrentTimeMs());
}

} // namespace MultiMediaPlayer
