#pragma once

#include "core/events/MediaEvents.h"
#include "core/models/PlayerModel.h"
#include "core/models/TheaterModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Moves the staged medium into the player, which starts loading it, and empties the stage.
class PlayStagedMediaCommand : public Wendle::ICommand<Events::PlayStagedMedia> {
public:
    std::shared_ptr<Models::TheaterModel> theaterModel;
    std::shared_ptr<Models::PlayerModel> playerModel;

    static void Injections(Wendle::DI::Members<PlayStagedMediaCommand>& m) {
        m.Field("theaterModel", &PlayStagedMediaCommand::theaterModel);
        m.Field("playerModel", &PlayStagedMediaCommand::playerModel);
    }

    void Execute(const Events::PlayStagedMedia& e) override;
};

} // namespace Vesk::Commands
