/*
 * Flips the attitude sensor and mirrors its state in the view model, or reports that gyro mode is
 * not supported.
 */
#include "core/commands/ToggleGyroModeCmd.h"

#include "analytics/VeskAnalytics.h"
#include "core/events/MediaEvents.h"
#include "localization/LC.h"
#include "platform/input/Input.h"

namespace Vesk::Commands {

void ToggleGyroModeCmd::Execute(const Events::ToggleGyroMode&) {
    Platform::Input* input = Platform::Input::Current();
    if (input && input->AttitudeSensor().Supported()) {
        Platform::IAttitudeSensor& sensor = input->AttitudeSensor();
        sensor.SetEnabled(!sensor.Enabled());
        // Read back from the sensor after the switch, so the view model and the analytics event
        // carry the state it reports, not the one requested.
        userViewModel->IsGyroModeEnabled = sensor.Enabled();
        Analytics::VeskAnalytics::GyroEvents::GyroModeChanged({.enabled = sensor.Enabled()});
        return;
    }
    // Also reached when there is no current input object.
    userViewModel->IsGyroModeEnabled = false;
    _eventBus->Dispatch(Events::MessageForUser{LC::TR("error.gyro_not_supported")});
}

} // namespace Vesk::Commands
