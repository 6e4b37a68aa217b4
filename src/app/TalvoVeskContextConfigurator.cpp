#include "app/TalvoVeskContextConfigurator.h"

#include "app/StartupCmd.h"
#include "core/events/MediaEvents.h"
#include "core/events/StartupEvent.h"
#include "core/models/CameraModel.h"
#include "core/models/CollectionModel.h"
#include "core/models/DisplayModel.h"
#include "core/models/LibraryModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/PreferencesModel.h"
#include "core/models/SettingsModel.h"
#include "core/models/TheaterModel.h"
#include "core/models/UiModel.h"
#include "core/models/UserInputModel.h"
#include "core/models/UserViewModel.h"
#include "core/models/VolumeModel.h"
#include "framework/context/ModelConfigurator.h"

#include <memory>
#include <stdexcept>

using namespace Vesk::Models;

void TalvoVeskContextConfigurator::Configure(Wendle::Context& context) {
    context.ConfigureModel([](Wendle::Model::ModelConfigurator& models) {
        // The data-asset models of the asset folder "Models" are registered first, so that an asset keeps its
        // registration over a singleton of the same type.

        // Each is created on its first request; the start-up command asks for the preferences first.
        models.Add<PreferencesModel>()
            .Add<SettingsModel>()
            .Add<LibraryModel>()
            .Add<CameraModel>()
            .Add<DisplayModel>()
            .Add<CollectionModel>()
            .Add<PlayerModel>()
            .Add<TheaterModel>()
            .Add<UiModel>()
            .Add<UserInputModel>()
            .Add<UserViewModel>()
            .Add<VolumeModel>();

        // The services follow the models: NativeMediaService, then MediaInfoService.
    });
    context.ConfigureCommands(&TalvoVeskContextConfigurator::MapCommands);
    SubscribeStagingRelay(context);
    // The per-object component lookups follow the relay: VolumeView.
}

void TalvoVeskContextConfigurator::MapCommands(Wendle::CommandHub& hub) {
    // The order matters: each command runs before every later handler of its signal. The commands that follow
    // the start-up command are, in order, those of PickMediaRequested (asynchronous), OpenMediaUrl,
    // LoadHomeCollectionRequest, MediaItemSelected (asynchronous), PlayStagedMedia, NavigateHome,
    // SelectDisplayType, SelectStereoPacking, PlayerContentResolutionChanged, ZoomDisplayBy, ToggleGyroMode,
    // EnterVrMode, VrModeClosed and DeepLinkReceived.
    hub.Map<StartupEvent, StartupCmd>();
}

void TalvoVeskContextConfigurator::SubscribeStagingRelay(Wendle::Context& context) {
    // A staged medium goes to the player at once, inside the dispatch of MediaStaged, so that StageMedia returns
    // with the medium playing. The relay is never removed; it holds the bus weakly because the bus holds it.
    const auto bus = context.GetInjector()->Get<Wendle::Signals::EventBus>();
    if (!bus) throw std::logic_error("The staging relay needs the event bus: call WithEventBus first");
    bus->On<TheaterModel::MediaStaged>([weakBus = std::weak_ptr(bus)](const TheaterModel::MediaStaged&) {
        if (const auto relayBus = weakBus.lock()) relayBus->Dispatch(Vesk::Events::PlayStagedMedia{});
    });
}
