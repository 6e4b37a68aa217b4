#pragma once

#include "core/events/DisplayEvents.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Marks VR mode as on, before any scene object hears of the switch.
class EnterVrModeCmd : public Wendle::ICommand<Events::EnterVrMode> {
public:
    std::shared_ptr<Models::UserViewModel> userViewModel;

    static void Injections(Wendle::DI::Members<EnterVrModeCmd>& m) {
        m.Field("userViewModel", &EnterVrModeCmd::userViewModel);
    }

    void Execute(const Events::EnterVrMode& e) override;
};

} // namespace Vesk::Commands
