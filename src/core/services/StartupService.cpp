/*
 * Asks for the home feed one frame after the start hook, unless a collection request was seen on
 * the bus since creation. The handler only sets a flag, which the routine reads once when it
 * resumes.
 */
#include "core/services/StartupService.h"

#include "platform/base/Log.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Wait.h"

namespace Vesk::Services {

void StartupService::OnCreated() {
    ServiceBehaviour::OnCreated();
    // From creation on, so that a request made by any start hook or the first frame's work is seen.
    _bus->On(CollectionRequestHandler());
}

void StartupService::OnReleased() {
    if (_bus) _bus->Off(CollectionRequestHandler());
    ServiceBehaviour::OnReleased();
}

void StartupService::Start() { StartRoutine(RequestHomeCollection()); }

Platform::Task<> StartupService::RequestHomeCollection() {
    co_await Platform::NextFrame();
    // From here on the decision rests on the flag alone, so later collection requests need no
    // listening.
    _bus->Off(CollectionRequestHandler());
    if (_collectionRequested) {
        Platform::Log::Info("[StartupService] A collection was asked for already; the home feed is not loaded");
        co_return;
    }
    Emit<Events::LoadHomeCollectionRequest>();
}

void StartupService::OnLoadCollectionRequest(const Events::LoadCollectionRequest& /*request*/) {
    _collectionRequested = true;
}

// Built anew for On and Off from the same lifetime, object and method, so that both name the same
// handler.
Wendle::Signals::Handler<Events::LoadCollectionRequest> StartupService::CollectionRequestHandler() {
    return {_lifetime, this, &StartupService::OnLoadCollectionRequest};
}

} // namespace Vesk::Services
