/*
 * Turns presses on the home screen into events and touches no model; only the reload mediator
 * hooks up its own click, the other operations wait to be called.
 */
#include "views/home/HomeButtons.h"

#include "core/events/MediaEvents.h"
#include "core/events/NavigationEvents.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "views/widgets/TouchButton.h"

#include <stdexcept>

namespace Vesk::Views {

void ReloadButtonMediator::Start() {
    UI::TouchButton* button = GetComponent<UI::TouchButton>();
    // Fails at the start rather than leaving a reload button whose clicks do nothing.
    if (!button) throw std::logic_error("The reload button's mediator needs a touch button on its own object");
    // The handler captures a raw `this`, so the weak reference passed with it ties it to the
    // mediator's lifetime.
    button->OnClick.Add(weak_from_this(), [this] { Emit<Events::LoadHomeCollectionRequest>(); });
}

void AppSettingsButtonBehaviour::Click() { Emit<Events::OpenAppSettings>(); }

void NavigationBehaviour::GoHome() {
    Platform::Log::Info("GoHome");
    Emit<Events::NavigateHome>();
}

} // namespace Vesk::Views

// The flag alone tells the two pickers apart: false for files, true for the gallery.
void MediaPickerButtonMediator::LoadFile() { Emit(Vesk::Events::PickMediaRequested{false}); }

void MediaPickerButtonMediator::LoadFromGallery() { Emit(Vesk::Events::PickMediaRequested{true}); }
