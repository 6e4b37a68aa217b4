#pragma once

#include "core/events/MediaEvents.h"
#include "core/models/TheaterModel.h"
#include "core/services/NativeMediaService.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <memory>
#include <optional>
#include <string>

namespace Vesk::Commands {

// Lets the user pick a photo or video on the device and opens it through OpenMediaUrl. The playback loading
// flag is on while the picker is open; the answer, a cancel or a picker that failed turns it off.
class PickMediaCommand : public Wendle::IAsyncCommand<Events::PickMediaRequested> {
public:
    std::shared_ptr<Services::NativeMediaService> service;
    std::shared_ptr<Wendle::Signals::EventBus> _bus;
    std::shared_ptr<Models::TheaterModel> theaterModel;

    static void Injections(Wendle::DI::Members<PickMediaCommand>& m) {
        m.Field("service", &PickMediaCommand::service);
        m.Field("_bus", &PickMediaCommand::_bus);
        m.Field("theaterModel", &PickMediaCommand::theaterModel);
    }

    Platform::Task<> Execute(Events::PickMediaRequested request) override;

    // Opens the picked file; nothing but the flag for no path. `sourceLocation` is "gallery" or "files".
    void OnFileSelected(const std::optional<std::string>& path, const std::string& sourceLocation);
};

} // namespace Vesk::Commands
