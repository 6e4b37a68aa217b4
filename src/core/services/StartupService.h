#pragma once

#include "core/events/MediaEvents.h"
#include "framework/context/ServiceBehaviour.h"
#include "platform/base/Task.h"

#include <memory>

namespace Vesk::Services {

// Starts the loading of the home feed: one frame after it starts, it emits LoadHomeCollectionRequest once.
// When something asked for a collection before then, such as the link the app was launched with, the home feed
// is not loaded over it. Main thread only.
class StartupService : public Wendle::Integration::ServiceBehaviour {
protected:
    void OnCreated() override;
    void OnReleased() override;
    void Start() override;

private:
    Platform::Task<> RequestHomeCollection();
    void OnLoadCollectionRequest(const Events::LoadCollectionRequest& request);
    Wendle::Signals::Handler<Events::LoadCollectionRequest> CollectionRequestHandler();

    bool _collectionRequested = false;
    // The lifetime of the handler, which ends with this component.
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

} // namespace Vesk::Services
