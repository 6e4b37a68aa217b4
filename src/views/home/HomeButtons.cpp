#include "views/home/HomeButtons.h"

#include "core/events/MediaEvents.h"
#include "core/events/NavigationEvents.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

#include <stdexcept>

namespace Vesk::Views {

void ReloadButtonMediator::Start() {
    Platform::Button* button = GetComponent<Platform::Button>();
    if (!button) throw std::logic_error("The reload button's mediator needs a button on its own object");
    button->onClick.Add(weak_from_this(), [this] { Emit<Events::LoadHomeCollectionRequest>(); });
}

void AppSettingsButtonBehaviour::Click() { Emit<Events::OpenAppSettings>(); }

void NavigationBehaviour::GoHome() {
    Platform::Log::Info("GoHome");
    Emit<Events::NavigateHome>();
}

} // namespace Vesk::Views

void MediaPickerButtonMediator::LoadFile() { Emit(Vesk::Events::PickMediaRequested{false}); }

void MediaPickerButtonMediator::LoadFromGallery() { Emit(Vesk::Events::PickMediaRequested{true}); }
