#include "app/TalvoVeskContextConfigurator.h"

#include "app/DataAssetLoader.h"
#include "app/DataAssetTypes.h"
#include "app/NativeMediaServiceProvider.h"
#include "app/StartupCmd.h"
#include "core/commands/EnterVrModeCmd.h"
#include "core/commands/HandleDeepLinkCommand.h"
#include "core/commands/HandleVrModeClosedCmd.h"
#include "core/commands/LoadHomeCollectionCommand.h"
#include "core/commands/NavigateHomeCommand.h"
#include "core/commands/OpenMediaCommand.h"
#include "core/commands/OpenMediaUrlCmd.h"
#include "core/commands/PickMediaCommand.h"
#include "core/commands/PlayStagedMediaCommand.h"
#include "core/commands/SetDisplayStereoPackingCmd.h"
#include "core/commands/SetDisplayTypeCmd.h"
#include "core/commands/ToggleGyroModeCmd.h"
#include "core/commands/UpdateDisplaySizeCmd.h"
#include "core/commands/ZoomDisplayCommand.h"
#include "core/events/DeepLinkReceived.h"
#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "core/events/NavigationEvents.h"
#include "core/events/PlayerEvents.h"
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
#include "framework/context/ComponentConfigurator.h"
#include "framework/context/ModelConfigurator.h"
#include "platform/base/Log.h"
#include "platform/device/Application.h"
#include "views/settings/VolumeViewLookup.h"

#include <memory>
#include <stdexcept>

using namespace Vesk::Commands;
using namespace Vesk::Events;
using namespace Vesk::Models;

void TalvoVeskContextConfigurator::Configure(Wendle::Context& context) {
    context.ConfigureModel([&context](Wendle::Model::ModelConfigurator& models) {
        // The data-asset models of the asset folder "Models" are registered first, so that an asset keeps its
        // registration over a singleton of the same type.
        models.AddScriptableModels(DataAssetLoader::Load(ModelsFolder(), DataAssetTypes::App()));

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

        // The services follow the models. The picking service is made with the pickers it borrows, so it has a
        // provider of its own.
        NativeMediaServiceProvider::AddTo(*context.GetInjector());
        models.Add<Vesk::Services::MediaInfoService>();
    });
    context.ConfigureCommands(&TalvoVeskContextConfigurator::MapCommands);
    SubscribeStagingRelay(context);
    SubscribeMessageLog(context);
    // The per-object component lookups follow the relay: VolumeView.
    context.ConfigureView(&Vesk::Views::Player::AddVolumeViewLookup);
}

std::filesystem::path TalvoVeskContextConfigurator::ModelsFolder() {
    // Without installed facts there are no assets to find; the loader reports that.
    if (!Platform::Application::Installed()) return {};
    const auto assets = Platform::Application::Info().AssetsPath();
    return assets.empty() ? assets : assets / "Models";
}

void TalvoVeskContextConfigurator::MapCommands(Wendle::CommandHub& hub) {
    // Mapped before anything else subscribes, each command runs before every other handler of its signal.
    hub.Map<StartupEvent, StartupCmd>()
        .MapAsync<PickMediaRequested, PickMediaCommand>()
        .Map<OpenMediaUrl, OpenMediaUrlCmd>()
        .Map<LoadHomeCollectionRequest, LoadHomeCollectionCommand>()
        .MapAsync<MediaItemSelected, OpenMediaCommand>()
        .Map<PlayStagedMedia, PlayStagedMediaCommand>()
        .Map<NavigateHome, NavigateHomeCommand>()
        .Map<SelectDisplayType, SetDisplayTypeCmd>()
        .Map<SelectStereoPacking, SetDisplayStereoPackingCmd>()
        .Map<PlayerContentResolutionChanged, UpdateDisplaySizeCmd>()
        .Map<ZoomDisplayBy, ZoomDisplayCommand>()
        .Map<ToggleGyroMode, ToggleGyroModeCmd>()
        .Map<EnterVrMode, EnterVrModeCmd>()
        .Map<VrModeClosed, HandleVrModeClosedCmd>()
        .Map<Vesk::Services::DeepLinkReceived, HandleDeepLinkCommand>();
}

void TalvoVeskContextConfigurator::SubscribeStagingRelay(Wendle::Context& context) {
    // A staged medium goes to the player at once, inside the dispatch of MediaStaged, so that StageMedia returns
    // with the medium playing. The relay is never removed; it holds the bus weakly because the bus holds it.
    const auto bus = context.GetInjector()->Get<Wendle::Signals::EventBus>();
    if (!bus) throw std::logic_error("The staging relay needs the event bus: call WithEventBus first");
    bus->On<TheaterModel::MediaStaged>([weakBus = std::weak_ptr(bus)](const TheaterModel::MediaStaged&) {
        if (const auto relayBus = weakBus.lock()) relayBus->Dispatch(PlayStagedMedia{});
    });
}

void TalvoVeskContextConfigurator::SubscribeMessageLog(Wendle::Context& context) {
    // What the user was told goes into the log too, so that a report of a failure shows what the user saw; a
    // failed link, for one, logs nothing else that says it failed.
    const auto bus = context.GetInjector()->Get<Wendle::Signals::EventBus>();
    bus->On<MessageForUser>([](const MessageForUser& e) { Platform::Log::Info("[MessageForUser] {}", e.message); });
}
