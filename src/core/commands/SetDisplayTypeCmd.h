/*
 * Declares the command that answers SelectDisplayType. Injections names the one model it works on,
 * which must be set before Execute runs, because Execute uses it directly.
 */
#pragma once

#include "core/events/DisplayEvents.h"
#include "core/models/DisplayModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Switches the display surface to the chosen type.
class SetDisplayTypeCmd : public Wendle::ICommand<Events::SelectDisplayType> {
public:
    std::shared_ptr<Models::DisplayModel> displayModel;

    static void Injections(Wendle::DI::Members<SetDisplayTypeCmd>& m) {
        m.Field("displayModel", &SetDisplayTypeCmd::displayModel);
    }

    void Execute(const Events::SelectDisplayType& e) override;
};

} // namespace Vesk::Commands
