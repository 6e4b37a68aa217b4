#pragma once

#include "framework/context/ControlBehaviour.h"

// The buttons of the home screen, each a signal to the core; the scene binds the public operations to buttons.

namespace Vesk::Views {

// Loads the home feed again when the touch button on its own object is clicked.
class ReloadButtonMediator : public Wendle::Integration::ControlBehaviour {
protected:
    void Start() override;
};

// Opens the app settings.
class AppSettingsButtonBehaviour : public Wendle::Integration::ControlBehaviour {
public:
    void Click();
};

// Goes back to the home screen.
class NavigationBehaviour : public Wendle::Integration::ControlBehaviour {
public:
    void GoHome();
};

} // namespace Vesk::Views

// Picks a medium with the system's file or gallery picker.
class MediaPickerButtonMediator : public Wendle::Integration::ControlBehaviour {
public:
    void LoadFile();
    void LoadFromGallery();
};
