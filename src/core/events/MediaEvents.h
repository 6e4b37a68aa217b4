#pragma once

#include "media/MediaEnumerations.h"
#include "media/MediaItem.h"

#include <optional>
#include <string>
#include <utility>

// The requests that lead from the home screen, a picker or a link to a medium in the player.

namespace Vesk::Events {

// Asks for the home feed to be (re)loaded.
struct LoadHomeCollectionRequest {};

// Asks for the feed document at an address to become the home collection.
class LoadCollectionRequest {
public:
    explicit LoadCollectionRequest(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }

private:
    std::string _url;
};

// A card of the home collection was chosen; never sent for an empty item.
struct MediaItemSelected {
    Data::MediaItem item;
};

// Which picker a pick request opens.
struct PickMediaRequested {
    // True for the gallery picker, false for the file picker.
    bool fromGallery = false;
};

// Asks for a medium to be opened by its address.
struct OpenMediaUrl {
    std::optional<std::string> path;
    // Undefined when the opener does not know it.
    Data::MediaType type = Data::MediaType::Undefined;
    // "gallery" or "files" for picked media, empty otherwise.
    std::optional<std::string> sourceLocation;
    bool isDeepLink = false;
};

// Asks for the staged medium to move into the player.
struct PlayStagedMedia {};

// A text for the user, already localised, at times with ": " and a detail behind it.
struct MessageForUser {
    std::string message;
};

} // namespace Vesk::Events
