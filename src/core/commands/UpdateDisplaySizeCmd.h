/*
 * Declares the command that answers a new frame size by having the display model resized from the
 * player model. Both models are named in Injections and must be set before Execute runs.
 */
#pragma once

#include "core/events/PlayerEvents.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Resizes the display when the player reports a new frame size.
class UpdateDisplaySizeCmd : public Wendle::ICommand<Events::PlayerContentResolutionChanged> {
public:
    std::shared_ptr<Models::DisplayModel> displayModel;
    // The frame size is taken from here; the event's own Width and Height are just logged.
    std::shared_ptr<Models::PlayerModel> playerModel;

    static void Injections(Wendle::DI::Members<UpdateDisplaySizeCmd>& m) {
        m.Field("displayModel", &UpdateDisplaySizeCmd::displayModel);
        m.Field("playerModel", &UpdateDisplaySizeCmd::playerModel);
    }

    void Execute(const Events::PlayerContentResolutionChanged& e) override;
};

} // namespace Vesk::Commands
