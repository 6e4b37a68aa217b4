#pragma once

#include "core/events/MediaEvents.h"
#include "core/models/TheaterModel.h"
#include "core/services/MediaInfoService.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vesk::Commands {

// Opens a medium by its address, from a link or a picker: works out its type from the extension when the
// opener gave none, its projection and stereo packing from the address's query and its file name, and stages
// it. Opening abandons any other medium still being opened, a media-info download included.
class OpenMediaUrlCmd : public Wendle::ICommand<Events::OpenMediaUrl> {
public:
    std::shared_ptr<Wendle::Signals::EventBus> _bus;
    std::shared_ptr<Models::TheaterModel> theaterModel;
    std::shared_ptr<Services::MediaInfoService> mediaInfoService;

    static void Injections(Wendle::DI::Members<OpenMediaUrlCmd>& m) {
        m.Field("_bus", &OpenMediaUrlCmd::_bus);
        m.Field("theaterModel", &OpenMediaUrlCmd::theaterModel);
        m.Field("mediaInfoService", &OpenMediaUrlCmd::mediaInfoService);
    }

    void Execute(const Events::OpenMediaUrl& e) override;

private:
    static Data::MediaInfo BuildMedium(const std::string& path, Data::MediaType type);
    // Stages a local video once its stored frame size is known.
    static Platform::Task<> StageWithVideoSize(std::shared_ptr<Models::TheaterModel> theater, Data::MediaInfo medium,
                                               std::uint64_t ticket);
    // Stages the medium and turns the loading flag off, also when staging fails.
    static void Stage(Models::TheaterModel& theater, Data::MediaInfo medium);
    void TellUser(std::string_view key) const;
};

} // namespace Vesk::Commands
