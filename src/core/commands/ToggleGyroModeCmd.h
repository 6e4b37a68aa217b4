#pragma once

#include "core/events/DisplayEvents.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <memory>

namespace Vesk::Commands {

// Switches the device's attitude sensor, which steers the view, on or off; the only place that does.
// On a device without one the user is told so, every time.
class ToggleGyroModeCmd : public Wendle::ICommand<Events::ToggleGyroMode> {
public:
    std::shared_ptr<Models::UserViewModel> userViewModel;
    std::shared_ptr<Wendle::Signals::EventBus> _eventBus;

    static void Injections(Wendle::DI::Members<ToggleGyroModeCmd>& m) {
        m.Field("userViewModel", &ToggleGyroModeCmd::userViewModel);
        m.Field("_eventBus", &ToggleGyroModeCmd::_eventBus);
    }

    void Execute(const Events::ToggleGyroMode& e) override;
};

} // namespace Vesk::Commands
