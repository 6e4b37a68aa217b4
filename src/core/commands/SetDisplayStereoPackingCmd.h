#pragma once

#include "core/events/DisplayEvents.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Sets how the medium packs its two eye pictures, and resizes the display to one eye's picture.
class SetDisplayStereoPackingCmd : public Wendle::ICommand<Events::SelectStereoPacking> {
public:
    std::shared_ptr<Models::DisplayModel> displayModel;
    std::shared_ptr<Models::PlayerModel> playerModel;

    static void Injections(Wendle::DI::Members<SetDisplayStereoPackingCmd>& m) {
        m.Field("displayModel", &SetDisplayStereoPackingCmd::displayModel);
        m.Field("playerModel", &SetDisplayStereoPackingCmd::playerModel);
    }

    void Execute(const Events::SelectStereoPacking& e) override;
};

} // namespace Vesk::Commands
