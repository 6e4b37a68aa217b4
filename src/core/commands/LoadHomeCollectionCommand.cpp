/*
 * Joins the stored media host and a fixed path into the feed's address and passes it on as a
 * LoadCollectionRequest; with no host it only logs.
 */
#include "core/commands/LoadHomeCollectionCommand.h"

#include "core/utils/SafeText.h"
#include "platform/base/Log.h"

namespace Vesk::Commands {

void LoadHomeCollectionCommand::SetMediaHost(std::string host) {
    // A host written with a closing "/" would otherwise give "//" before the path.
    while (host.ends_with('/')) host.pop_back();
    // A host of "/" alone is empty by now, which turns the home feed off.
    _mediaHost = std::move(host);
}

std::string LoadHomeCollectionCommand::HomeCollectionUrl() {
    return _mediaHost.empty() ? std::string() : _mediaHost + std::string(HomeCollectionPath);
}

void LoadHomeCollectionCommand::Execute(const Events::LoadHomeCollectionRequest&) {
    const std::string url = HomeCollectionUrl();
    if (url.empty()) {
        Platform::Log::Info("[LoadHomeCollectionCommand] No media host is set, so there is no home feed to load");
        return;
    }
    _eventBus->Dispatch(Events::LoadCollectionRequest(url));
}

} // namespace Vesk::Commands
