#pragma once

#include "core/events/MediaEvents.h"
#include "core/models/TheaterModel.h"
#include "core/services/MediaInfoService.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <cstdint>
#include <memory>

namespace Vesk::Commands {

// Opens a card of the home collection: from its media-info document when it has one, else from its own
// sources. The media-info loading flag is on from the start to the end, across the download; an opening that a
// newer one (or going home) superseded ends silently and leaves the flag to the newer one.
class OpenMediaCommand : public Wendle::IAsyncCommand<Events::MediaItemSelected> {
public:
    std::shared_ptr<Models::TheaterModel> theaterModel;
    std::shared_ptr<Services::MediaInfoService> mediaInfoService;
    std::shared_ptr<Wendle::Signals::EventBus> _bus;

    static void Injections(Wendle::DI::Members<OpenMediaCommand>& m) {
        m.Field("theaterModel", &OpenMediaCommand::theaterModel);
        m.Field("mediaInfoService", &OpenMediaCommand::mediaInfoService);
        m.Field("_bus", &OpenMediaCommand::_bus);
    }

    Platform::Task<> Execute(Events::MediaItemSelected e) override;

private:
    // Stages the item's medium, or tells the user it has none; fails as the download or the document fails.
    Platform::Task<> Open(Data::MediaItem item, std::uint64_t ticket);
};

} // namespace Vesk::Commands
