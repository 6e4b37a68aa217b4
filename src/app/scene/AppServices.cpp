#include "app/scene/AppServices.h"

#include "analytics/CloudServicesInitializer.h"
#include "core/services/CollectionService.h"
#include "core/services/DeepLinkService.h"
#include "core/services/PreferencesService.h"
#include "core/services/StartupService.h"
#include "platform/device/DeepLinks.h"
#include "status/volume/SystemVolumeService.h"

namespace App {

// The services start in the order they are added, and that order is chosen:
// - the cloud services first, so that analytics count from the first frame;
// - then the preferences: the saving service has no start-up work, and registered first it is there for
//   whoever asks for it;
// - the feed service next: it subscribes to collection requests when it starts, so it must start before
//   anything that can ask for a collection;
// - then the deep links: the launch link is handled after every start hook, in the first frame, when the feed
//   service and the screens listen;
// - the start-up service last: its request for the home feed comes one frame after its start, after the launch
//   link, and is dropped when that link already asked for a collection;
// - the system volume after them: it has no start-up work, and brings the app's volume in line with the
//   device's as soon as it is created.
void AppServices::Build(Platform::Scene& scene) {
    auto services = scene.CreateObject("Services");
    services->AddComponent<Vesk::CloudServicesInitializer>();
    services->AddComponent<Vesk::Services::PreferencesService>();
    services->AddComponent<Vesk::Services::CollectionService>();
    services->AddComponent<Vesk::Services::DeepLinkService>(Platform::DeepLinks::Installed());
    services->AddComponent<Vesk::Services::StartupService>();
    services->AddComponent<Vesk::Services::SystemVolumeService>();
}

} // namespace App
