#pragma once

#include "framework/context/ModelBase.h"
#include "media/MediaItem.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesk::Models {

// The collection on the home screen: the last feed loaded, or an empty one after a failure. Main thread only.
class CollectionModel : public Wendle::Model::ModelBase {
public:
    struct Changed {};

    const std::string& Title() const { return _title; }
    const std::vector<Data::MediaItem>& MediaItems() const { return _mediaItems; }

    // Replaces the collection, an absent title becoming the empty text, and emits Changed.
    void SetCollection(std::optional<std::string> title, std::vector<Data::MediaItem> items) {
        _title = std::move(title).value_or("");
        _mediaItems = std::move(items);
        Emit<Changed>();
    }

private:
    std::string _title;
    std::vector<Data::MediaItem> _mediaItems;
};

} // namespace Vesk::Models
