// Viewer profiles: the text of a viewer's QR code, a profile's base64url text as kept in the preferences, and
// its raw bytes; every profile that reads becomes the layout and the lens mesh the viewer would draw with.

#include "platform/xr/ViewerLayout.h"
#include "platform/xr/ViewerProfileCodec.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

void Use(const Platform::ViewerProfile& profile) {
    // A phone upright and one sideways, of known and of unknown size.
    const Platform::ViewerScreen screens[] = {
        {.widthPixels = 1080, .heightPixels = 2160, .metresPerPixel = 0.000063f, .turn = Platform::OutputTurn::Quarter},
        {.widthPixels = 640, .heightPixels = 360},
    };
    for (const auto& screen : screens) {
        const Platform::ViewerLayout layout(profile, screen);
        const auto mesh = layout.BuildMesh(8, 8);
        for (const auto& vertex : mesh.vertices)
            if (!std::isfinite(vertex.position.x) || !std::isfinite(vertex.position.y) ||
                !std::isfinite(vertex.source.x) || !std::isfinite(vertex.source.y))
                std::abort(); // an accepted profile must draw
        static_cast<void>(layout.Projection(Platform::Eye::Left, 0.1f, 100));
    }
    // What is read must write back to the same profile.
    if (Platform::ViewerProfileCodec::DecodeText(Platform::ViewerProfileCodec::EncodeText(profile)) != profile)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto profile = Platform::ViewerProfileCodec::Decode(std::span(data, size))) Use(*profile);
    if (auto profile = Platform::ViewerProfileCodec::DecodeText(text)) Use(*profile);
    if (auto value = Platform::ViewerProfileCodec::ProfileParameter(text))
        if (auto profile = Platform::ViewerProfileCodec::DecodeText(*value)) Use(*profile);
    return 0;
}
