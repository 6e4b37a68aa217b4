// The home feed as a server sends it: read, then turned into the collection's items.

#include "core/services/CollectionService.h"
#include "platform/base/JsonError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto collection = Vesk::Services::CollectionService::ReadCollection(
            std::string_view(reinterpret_cast<const char*>(data), size));
        static_cast<void>(Vesk::Services::CollectionService::ToMediaItems(std::move(*collection.items)));
    } catch (const Platform::JsonError&) {
        // A feed that cannot be read is the expected way out.
    }
    return 0;
}
