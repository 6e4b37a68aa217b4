/*
 * Builds the scene for a playback test, runs its frames and makes the media it plays. The models
 * and the event bus belong to a root context shared by the whole process, while the scene, the
 * server and the folder are made anew for each test. The constructor therefore clears what the
 * last test left in the models, wires the players and the theater, loads the scene and then starts
 * the journal; the destructor undoes this in an order that matters. A medium handed to Show goes
 * through the player model, and its effects come back as signals that Listen turns into journal
 * entries.
 */
#include "PlaybackScene.h"

#include "Clips.h"
#include "PictureFixtures.h"

#include "core/events/PlayerEvents.h"
#include "core/models/DisplayModel.h"
#include "core/models/TheaterModel.h"
#include "core/models/VolumeModel.h"
#include "framework/context/ModelConfigurator.h"
#include "framework/context/RootContext.h"
#include "platform/base/MainThreadQueue.h"

#include <filesystem>
#include <fstream>
#include <thread>

using namespace Vesk;
using MultiMediaPlayer::PlaybackErrorType;

namespace {

// Configures the root context on the first call, through the initialiser of a static, and hands
// out its bus on every call. Later fixtures get the same models, with whatever state they were
// left in.
Wendle::Signals::EventBus& RootBus() {
    // The root context lives for the whole process and is set up once, with the models the mediator uses.
    static const bool configured = [] {
        auto& root = Wendle::GetRootContext();
        root.WithEventBus();
        root.ConfigureModel([](Wendle::Model::ModelConfigurator& models) {
            models.Add<Models::PlayerModel>()
                .Add<Models::TheaterModel>()
                .Add<Models::DisplayModel>()
                .Add<Models::VolumeModel>();
        });
        return true;
    }();
    static_cast<void>(configured);
    return *Wendle::GetRootContext().GetInjector()->Get<Wendle::Signals::EventBus>();
}

template <class T> std::shared_ptr<T> RootModel() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }

} // namespace

// Adds a journal entry for each signal of type T. The template is defined here and not in the
// header, so it can be used in this file only.
template <class T> void PlaybackScene::Listen(std::function<std::string(const T&)> describe) {
    const Wendle::Signals::Handler<T> handler(
        [this, describe = std::move(describe)](const T& signal) { journal.push_back(describe(signal)); });
    RootBus().On<T>(handler);
    // Keeps a copy of the very handler that was registered, since Off is given the handler to
    // remove. The bus outlives the fixture, and the handler points to it.
    _unsubscribes.push_back([handler] { RootBus().Off<T>(handler); });
}

PlaybackScene::PlaybackScene() {
    using namespace MultiMediaPlayer;
    // Has to come before the models are fetched, because the first call is what registers them.
    RootBus();
    playerModel = RootModel<Models::PlayerModel>();
    theaterModel = RootModel<Models::TheaterModel>();
    displayModel = RootModel<Models::DisplayModel>();
    // Done before the journal listens, so a test does not begin with a "cleared" entry of its own.
    playerModel->ClearMedia();
    theaterModel->SetPlaybackLoading(false);

    _server.set_mount_point("/", folder.Path().string());
    _serving.emplace(_server);

    // Without a graphics context the scene and its players stay unset; SetUp then reports the
    // error.
    if (!_gl.Error().empty()) return;
    _scene.emplace(_clock);
    videoPlayer = _scene->CreateObject("VideoPlayer")->AddComponent<VideoAudioPlayer>();
    videoPlayer->player = std::make_shared<Platform::VideoDecoder>();
    audioPlayer = _scene->CreateObject("AudioPlayer")->AddComponent<VideoAudioPlayer>();
    audioPlayer->player =
        std::make_shared<Platform::VideoDecoder>(Platform::VideoDecoderSettings{Platform::DecoderRole::SoundOnly});
    audioSync = _scene->CreateObject("AudioSync")->AddComponent<PlaybackSync>();
    audioSync->videoPlayer = videoPlayer;
    audioSync->audioPlayer = audioPlayer;
    audioSync->_muteSlaves = false; // the separate sound track is heard
    audioSync->SetEnabled(false);
    videoPlayer->audioPlaybackSync = audioSync;
    photoPlayer = _scene->CreateObject("PhotoPlayer")->AddComponent<PhotoPlayer>();
    theater = _scene->CreateObject("Theater")->AddComponent<Theater>();
    theater->videoPlayer = videoPlayer;
    theater->audioPlayer = audioPlayer;
    theater->photoPlayer = photoPlayer;
    _scene->CreateObject("TheaterMediator")->AddComponent<TheaterMediator>()->theater = theater;
    // Comes after the decoders are assigned above and before the scene is loaded.
    videoPlayer->ListenToDecoder();
    audioPlayer->ListenToDecoder();
    _scene->Load();

    // The journal subscribes once the scene is loaded. The theater tests count on the mediator's
    // handlers running first: a failure is recorded as "cleared" and then "failed".
    Listen<Events::PlayerContentResolutionChanged>(
        [](const auto& size) { return "size " + std::to_string(size.Width) + "x" + std::to_string(size.Height); });
    Listen<Models::PlayerModel::PlaybackSuccess>([](const auto&) { return std::string("success"); });
    Listen<Events::PlaybackStarted>([](const auto&) { return std::string("started"); });
    // The type is read from the model when the signal arrives, by which time the media may already
    // be cleared, so it has to outlast that.
    Listen<Models::PlayerModel::PlaybackFailed>(
        [this](const auto&) { return "failed " + std::string(EnumName(playerModel->LastErrorType())); });
    Listen<Events::PlaybackError>(
        [](const Events::PlaybackError& error) { return "error " + std::string(EnumName(error.ErrorType)); });
    Listen<Models::PlayerModel::PlaybackEnded>([](const auto&) { return std::string("ended"); });
    Listen<Events::PlaybackFinished>([](const auto&) { return std::string("finished"); });
    Listen<Models::PlayerModel::MediaCleared>([](const auto&) { return std::string("cleared"); });
}

PlaybackScene::~PlaybackScene() {
    // Comes first, so that nothing sent during the teardown below reaches a journal about to be
    // destroyed.
    for (const auto& unsubscribe : _unsubscribes) unsubscribe();
    if (videoPlayer) videoPlayer->player->Close();
    if (audioPlayer) audioPlayer->player->Close();
    _scene.reset(); // the photo's texture goes with its player, before the context
    playerModel->ClearMedia();
}

Data::MediaInfo PlaybackScene::Medium(Data::MediaType type, std::vector<Source> sources) {
    auto array = std::make_shared<std::vector<Data::MediaSource>>();
    for (const Source& source : sources) {
        Data::MediaSource record;
        record.url = source.url;
        record.audioUrl = source.audioUrl;
        record.bitrate = source.bitrate;
        record.width = source.width;
        record.height = source.height;
        array->push_back(record);
    }
    return Data::MediaInfo::FromSources(array, "Medium", type, {});
}

void PlaybackScene::Show(const Data::MediaInfo& medium) {
    playerModel->SetMedia(medium, medium.type != Data::MediaType::Image);
}

// Runs a frame before the first check and checks the condition before the time. A limit of 0 ms
// thus still gives one frame and one check, and a condition met by the last frame counts even when
// the limit has passed.
bool PlaybackScene::FramesUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (_scene)
            _scene->Tick();
        else
            Platform::MainThreadQueue::Instance().RunPending();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        // A frame of the app's pace, so that the decoders' threads get the machine between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
}

void PlaybackScene::FramesFor(std::chrono::milliseconds span) {
    FramesUntil([] { return false; }, span);
}

// The name alone decides whether a clip is made: asking again for "clip.mp4" with another length
// or with sound returns the first file unchanged.
std::string PlaybackScene::Clip(const std::string& name, int seconds, bool withSound) {
    const auto file = folder / name;
    if (std::filesystem::exists(file)) return file.string();
    const std::string picture = "videotestsrc num-buffers=" + std::to_string(seconds * 20) +
                                " ! video/x-raw,width=64,height=48,framerate=20/1 ! x264enc key-int-max=10 "
                                "speed-preset=ultrafast ! ";
    if (withSound)
        Clips::Run(picture + "mux. audiotestsrc num-buffers=" + std::to_string(seconds * 44) +
                   " ! avenc_aac ! mp4mux name=mux ! filesink location=\"" + file.string() + "\"");
    else
        Clips::Run(picture + "mp4mux ! filesink location=\"" + file.string() + "\"");
    return file.string();
}

std::string PlaybackScene::Sound(const std::string& name, int seconds) {
    const auto file = folder / name;
    if (!std::filesystem::exists(file))
        Clips::Run("audiotestsrc num-buffers=" + std::to_string(seconds * 44) +
                   " ! avenc_aac ! mp4mux ! filesink location=\"" + file.string() + "\"");
    return file.string();
}

std::string PlaybackScene::Picture(const std::string& name, int width, int height) {
    const auto file = folder / name;
    // Unlike a clip, a picture is written again on each call. The temporary stream closes at the
    // end of the statement, so the file is complete before its path is returned.
    std::ofstream(file, std::ios::binary) << PictureFixtures::EncodeHalves(width, height, "png");
    return file.string();
}

// Does not look whether the file exists; tests use that to get the URL of something the server
// cannot find.
std::string PlaybackScene::Served(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(_serving->Port()) + "/" + name;
}
