// A media-info document as a server sends it: read, then turned into the medium.

#include "core/services/LegacyMediaInfoDTO.h"
#include "core/services/MediaInfoService.h"
#include "platform/base/JsonError.h"
#include "platform/base/JsonRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto document = Platform::JsonRecord::Read<Vesk::Data::LegacyMediaInfoDTO>(
            std::string_view(reinterpret_cast<const char*>(data), size));
        static_cast<void>(Vesk::Services::MediaInfoService::ToMediaInfo(document));
    } catch (const Platform::JsonError&) {
    }
    return 0;
}
