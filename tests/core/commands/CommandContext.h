#pragma once

#include "core/commands/EnterVrModeCmd.h"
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
#include "core/models/CameraModel.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/TheaterModel.h"
#include "core/models/UiModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/CommandHub.h"
#include "framework/context/Context.h"
#include "framework/context/ModelConfigurator.h"
#include "platform/base/Future.h"
#include "platform/device/IFilePicker.h"
#include "platform/device/IGalleryPicker.h"

#include "KeyTextLocale.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Pickers that hold each request until the test answers it.
class HeldPickers final : public Platform::IGalleryPicker, public Platform::IFilePicker {
public:
    using Choice = std::optional<std::string>;

    Platform::Future<Choice> PickMedia(Platform::MediaKinds, std::string) override { return Ask("gallery"); }
    Platform::Future<Choice> PickFile(std::vector<std::string>) override { return Ask("files"); }

    std::vector<std::string> asked;
    Platform::Promise<Choice> answer;

private:
    Platform::Future<Choice> Ask(std::string picker) {
        asked.push_back(std::move(picker));
        answer = {};
        return answer.GetFuture();
    }
};

// A context set up as the app's root for the commands of media, display, view and navigation: the models they
// use, the picking service over held pickers, the relay from staging to playing, and the commands mapped in
// the app's order. Each test makes its own, so no test sees another's models.
class CommandContext {
public:
    CommandContext() {
        using namespace Vesk::Commands;
        using namespace Vesk::Events;
        using namespace Vesk::Models;
        _context.WithEventBus().WithCommandHub();
        _context.ConfigureModel([this](Wendle::Model::ModelConfigurator& models) {
            models.Add<CameraModel>()
                .Add<DisplayModel>()
                .Add<PlayerModel>()
                .Add<TheaterModel>()
                .Add<UiModel>()
                .Add<UserViewModel>()
                .Add(Wendle::DI::Type::Of<Vesk::Services::NativeMediaService>(),
                     Wendle::DI::Object(std::make_shared<Vesk::Services::NativeMediaService>(pickers, pickers)))
                .Add<Vesk::Services::MediaInfoService>();
        });
        _context.ConfigureCommands([](Wendle::CommandHub& hub) {
            hub.MapAsync<PickMediaRequested, PickMediaCommand>()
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
                .Map<VrModeClosed, HandleVrModeClosedCmd>();
        });
        Bus().On<TheaterModel::MediaStaged>([this](const TheaterModel::MediaStaged&) { Emit(PlayStagedMedia{}); });
        Bus().On<MessageForUser>([this](const MessageForUser& e) { messages.push_back(e.message); });
    }

    template <class T> std::shared_ptr<T> Get() { return _context.GetInjector()->Get<T>(); }
    Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }
    template <class T> void Emit(const T& signal) { Bus().Dispatch(signal); }

    HeldPickers pickers; // before the context, which holds the service that borrows them
    std::vector<std::string> messages;

private:
    KeyTextLocale _locale{{"common.loading", "common.unknown", "error.no_media_sources", "error.load_media_failed",
                           "error.url_missing", "error.file_type_not_supported", "error.gyro_not_supported"}};
    Wendle::Context _context;
};
