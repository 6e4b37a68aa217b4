#pragma once

#include "framework/context/ModelBase.h"
#include "media/MediaItem.h"

#include <optional>
#include <vector>

namespace Vesk::Models {

// A second collection slot beside the home collection. Nothing fills or reads it yet. Main thread only.
class LibraryModel : public Wendle::Model::ModelBase {
public:
    struct Changed {};

    // Absent until the first SetItems.
    const std::optional<std::vector<Data::MediaItem>>& Items() const { return _items; }

    void SetItems(std::optional<std::vector<Data::MediaItem>> items) {
        _items = std::move(items);
        Emit<Changed>();
    }

private:
    std::optional<std::vector<Data::MediaItem>> _items;
};

} // namespace Vesk::Models
