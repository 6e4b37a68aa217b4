#pragma once

#include "core/events/DisplayEvents.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Marks VR mode as off, before any scene object hears that it was left.
class HandleVrModeClosedCmd : public Wendle::ICommand<Events::VrModeClosed> {
public:
    std::shared_ptr<Models::UserViewModel> userViewModel;

    static void Injections(Wendle::DI::Members<HandleVrModeClosedCmd>& m) {
        m.Field("userViewModel", &HandleVrModeClosedCmd::userViewModel);
    }

    void Execute(const Events::VrModeClosed& e) override;
};

} // namespace Vesk::Commands
