#pragma once

#include "core/events/MediaEvents.h"
#include "core/models/CollectionModel.h"
#include "framework/context/ControlBehaviour.h"
#include "media/CollectionData.h"
#include "media/MediaItem.h"
#include "platform/base/Task.h"
#include "platform/net/HttpRequest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Services {

// Loads feed documents into the home collection. Each LoadCollectionRequest starts a load of its own, which
// fetches the document over HTTP and puts its entries into CollectionModel; loads are neither queued nor
// cancelled, so the one that completes last decides what the collection holds. A load that fails, for want of
// an answer or of a readable feed, tells the user and leaves the collection as it was. A request with an empty
// address (the home feed while no media host is set) is ignored without a word. Lives as long as the app.
// Main thread only.
class CollectionService : public Wendle::Integration::ControlBehaviour {
public:
    // The collection of a feed document; throws Platform::JsonError when the text holds none.
    static Data::CollectionData ReadCollection(std::string_view text);
    // The entries that the collection shows, in document order: those of type video or image.
    static std::vector<Data::MediaItem> ToMediaItems(std::vector<Data::MediaItemDTO> entries);

    static void Injections(Wendle::DI::Members<CollectionService, ControlBehaviour>& m) {
        m.Field("_collectionModel", &CollectionService::_collectionModel);
    }

    // What a feed's server may cost us; set in the scene before the service starts.
    Platform::HttpLimits requestLimits = Platform::HttpLimits::Json();

protected:
    // Subscribes when it starts; requests come from the first frame on.
    void Start() override;

private:
    void OnLoadCollectionRequest(const Events::LoadCollectionRequest& request);
    Platform::Task<> LoadCollection(std::string url);
    // The document's text after the one rewrite it gets: a server that sends the collection under the member
    // "0", directly behind the message "OK", feeds the same records as one that names it "data".
    static std::string RewriteLegacyCollection(std::string text);
    // Logs the reason and shows it to the user behind the localised notice.
    void ReportFailure(std::string_view reason);
    static void Log(std::string_view message);

    std::shared_ptr<Models::CollectionModel> _collectionModel;
};

} // namespace Vesk::Services
