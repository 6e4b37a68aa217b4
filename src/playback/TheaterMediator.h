#pragma once

#include "core/events/NavigationEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/TheaterModel.h"
#include "core/models/VolumeModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "playback/Theater.h"

#include <memory>
#include <string_view>

// Binds the theater, which knows neither models nor signals, to the app: it starts a show when PlayerModel
// gets a new medium, ends it when the user goes home or playback fails, passes play and pause, seeks and
// quality switches on to the theater, records each show's outcome in PlayerModel and TheaterModel and
// announces it, and copies the theater's playing state into PlayerModel every frame.
//
// It answers PlayerModel::MediaChanged from its start, not its creation, so that the display-mode
// controller, created before it in the scene, has written the new medium's packing and display type into
// DisplayModel by the time the show starts with them. It keeps no state of its own. Main thread only.
class TheaterMediator : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<TheaterMediator, ControlBehaviour>& m) {
        m.Field("theaterModel", &TheaterMediator::theaterModel);
        m.Field("displayModel", &TheaterMediator::displayModel);
        m.Field("playerModel", &TheaterMediator::playerModel);
        m.Field("volumeModel", &TheaterMediator::volumeModel);
    }

    // Set in the scene.
    Platform::Ref<Theater> theater;

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override { SyncPlayerModel(); }

private:
    void LoadMedia();
    void StartShow();
    void EndShow();
    void SwitchQuality(const Vesk::Events::SelectMediaQuality& request);
    void TogglePlayPause();
    void Seek(const Vesk::Events::SeekTo& request);
    void ApplyVolume() {}
    void HandlePlaybackStarted();
    void HandlePlaybackFinished();
    void HandlePlaybackError(MultiMediaPlayer::PlaybackErrorType errorType);
    void HandleResolutionChanged(int playerWidth, int playerHeight);
    void SyncPlayerModel();
    static void Log(std::string_view message);

    std::shared_ptr<Vesk::Models::TheaterModel> theaterModel;
    std::shared_ptr<Vesk::Models::DisplayModel> displayModel;
    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
    // Not read: the app's volume acts on the device's media volume, not on the players.
    std::shared_ptr<Vesk::Models::VolumeModel> volumeModel;
};
