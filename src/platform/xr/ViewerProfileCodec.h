#pragma once

#include "platform/xr/ViewerProfile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// Viewer profiles as their makers publish them: a protocol buffer, carried base64url-encoded as the query
// value `p` of a web address that the viewer's QR code holds. Fields: 1 maker, 2 model (texts); 3 screen to
// lens, 4 lens to lens, 6 tray to lens centre (floats, metres); 5 the left eye's half-angles left, right,
// bottom, top (packed floats, degrees); 7 distortion coefficients (packed floats); 11 lens alignment (0
// bottom, 1 centre, 2 top). Other fields are skipped. Whatever comes from outside may be hostile: values that
// are not finite or not plausible for a viewer refuse the whole profile. Any thread.
class ViewerProfileCodec {
public:
    // The profile in the buffer; none when it is malformed, lacks the lens geometry or holds an implausible
    // value.
    static std::optional<ViewerProfile> Decode(std::span<const std::uint8_t> buffer);
    static std::optional<ViewerProfile> DecodeText(std::string_view base64url);
    // The `p` value of a web address, or none when it has none.
    static std::optional<std::string> ProfileParameter(std::string_view address);

    static std::string Encode(const ViewerProfile& profile);
    static std::string EncodeText(const ViewerProfile& profile);

    static std::string Base64UrlEncode(std::string_view bytes);
    // Accepts the text with or without padding, in either base64 alphabet; none for anything else.
    static std::optional<std::string> Base64UrlDecode(std::string_view text);
};

} // namespace Platform
