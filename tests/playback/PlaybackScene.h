#pragma once

// The playback layer as the app's scene wires it: the theater over a video player, a sound-track player with
// its sync, and a photo player, with the mediator over the real models and bus of the root context. Media are
// clips and pictures made in the test, played from files or from a loopback HTTP server. Frames run on the
// steady clock, since the decoders play in real time.

#include "LocalServer.h"
#include "OffscreenContext.h"
#include "PreferenceStoreScope.h"
#include "TemporaryFolder.h"

#include "core/models/PlayerModel.h"
#include "media/MediaInfo.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "playback/PhotoPlayer.h"
#include "playback/PlaybackSync.h"
#include "playback/Theater.h"
#include "playback/TheaterMediator.h"
#include "playback/VideoAudioPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlaybackScene : public testing::Test {
protected:
    PlaybackScene();
    ~PlaybackScene() override;

    void SetUp() override { ASSERT_EQ(_gl.Error(), "") << "no offscreen GLES 3 context"; }

    // A source of a medium; its declared size stays 0 unless given.
    struct Source {
        std::string url;
        std::optional<std::string> audioUrl;
        int bitrate = 0;
        int width = 0;
        int height = 0;
    };
    static Vesk::Data::MediaInfo Medium(Vesk::Data::MediaType type, std::vector<Source> sources);
    // Makes the medium current in the player model, which starts its show.
    void Show(const Vesk::Data::MediaInfo& medium);

    // Runs frames until the condition holds; false when it still does not after the limit.
    bool FramesUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(20));
    void FramesFor(std::chrono::milliseconds span);

    // A clip of `seconds` at 20 frames a second, 64 × 48, key frames every half second; with its own sound
    // when asked. Made once a name.
    std::string Clip(const std::string& name, int seconds, bool withSound = false);
    // Sound only, `seconds` long.
    std::string Sound(const std::string& name, int seconds);
    // A PNG of that size.
    std::string Picture(const std::string& name, int width, int height);
    // The URL under which the server sends a file of the folder.
    std::string Served(const std::string& name) const;

    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
    std::shared_ptr<Vesk::Models::TheaterModel> theaterModel;
    std::shared_ptr<Vesk::Models::DisplayModel> displayModel;
    std::shared_ptr<Theater> theater;
    std::shared_ptr<MultiMediaPlayer::VideoAudioPlayer> videoPlayer;
    std::shared_ptr<MultiMediaPlayer::VideoAudioPlayer> audioPlayer;
    std::shared_ptr<MultiMediaPlayer::PhotoPlayer> photoPlayer;
    std::shared_ptr<MultiMediaPlayer::PlaybackSync> audioSync;
    // The signals of a show, as "size WxH", "success", "started", "failed Type", "error Type", "ended",
    // "finished", "cleared".
    std::vector<std::string> journal;
    TemporaryFolder folder;

private:
    template <class T> void Listen(std::function<std::string(const T&)> describe);

    PreferenceStoreScope _preferences;
    OffscreenContext _gl{16, 16};
    httplib::Server _server;
    std::optional<Platform::Testing::LocalServer> _serving;
    Platform::SteadyClock _clock;
    std::optional<Platform::Scene> _scene;
    std::vector<std::function<void()>> _unsubscribes;
};
