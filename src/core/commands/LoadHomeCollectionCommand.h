#pragma once

#include "core/events/MediaEvents.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vesk::Commands {

// Asks for the home feed, the document at HomeCollectionUrl() on the app's media host, to be loaded into the
// home collection.
class LoadHomeCollectionCommand : public Wendle::ICommand<Events::LoadHomeCollectionRequest> {
public:
    // Where the home feed lies on the media host.
    static constexpr std::string_view HomeCollectionPath = "/feed_v1.5.json";

    std::shared_ptr<Wendle::Signals::EventBus> _eventBus;

    static void Injections(Wendle::DI::Members<LoadHomeCollectionCommand>& m) {
        m.Field("_eventBus", &LoadHomeCollectionCommand::_eventBus);
    }

    // The media host is a setting of the app, an http or https URL such as "https://media.example.org", given
    // once at start-up before the first request; empty (the default) leaves the home feed off. Main thread.
    static void SetMediaHost(std::string host);
    // The host and the path; empty while no host is set.
    static std::string HomeCollectionUrl();

    void Execute(const Events::LoadHomeCollectionRequest& e) override;

private:
    static inline std::string _mediaHost;
};

} // namespace Vesk::Commands
