#pragma once

#include "media/CollectionData.h"

#include <optional>
#include <string>

namespace Vesk::Data {

// The root object of a feed document.
struct CollectionResponse {
    // The server's status word; the collection is used whatever it says.
    std::optional<std::string> message;
    CollectionData data;

    static void JsonFields(auto&& field) {
        field("message", &CollectionResponse::message);
        field("data", &CollectionResponse::data);
    }
};

} // namespace Vesk::Data
