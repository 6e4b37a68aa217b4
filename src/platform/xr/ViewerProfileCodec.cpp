/*
 * Converts viewer profiles to and from protobuf bytes and base64url text, and finds the profile
 * parameter in a web address. Decoding goes from text to bytes to fields, and then checks the
 * values; a failure at any of these stages gives an empty result, never a half-filled profile.
 * Encoding runs the other way and checks nothing, so a profile with implausible values can be
 * written but will not be read back.
 */
#include "platform/xr/ViewerProfileCodec.h"

#include "platform/net/Uri.h"

#include <cmath>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

namespace Platform {
namespace {

// These numbers are the wire format shared by Read and Encode. Changing one would make profiles
// that are already stored or printed unreadable, or read them wrongly.
enum Field : protozero::pbf_tag_type {
    Maker = 1,
    Model = 2,
    ScreenToLens = 3,
    InterLens = 4,
    LeftEyeField = 5,
    TrayToLensCentre = 6,
    Distortion = 7,
    Alignment = 11,
};

// Beyond these no phone viewer is built; a value outside comes from a broken or hostile code.
constexpr std::size_t MaxTextBytes = 256;
constexpr std::size_t MaxCoefficients = 16;
constexpr std::size_t MaxBufferBytes = std::size_t{64} * 1024;

bool Within(float value, float low, float high) { return std::isfinite(value) && value >= low && value <= high; }

// The limits also protect the layout's arithmetic: ViewerLayout divides by screenToLens, which
// must not be zero, and takes the tangent of each angle, which grows without bound towards 90
// degrees.
bool Plausible(const ViewerProfile& profile) {
    const EyeFieldOfView& field = profile.leftEyeField;
    for (float angle : {field.left, field.right, field.bottom, field.top})
        if (!Within(angle, 1, 89)) return false;
    for (float k : profile.distortion)
        if (!Within(k, -10, 10)) return false;
    return Within(profile.screenToLens, 0.01f, 0.2f) && Within(profile.interLens, 0.02f, 0.12f) &&
           Within(profile.trayToLensCentre, 0, 0.2f);
}

using protozero::pbf_wire_type;

// Whether a known field comes as its type is written. The reader takes a field's type on trust, so a code that
// gives a text where a float belongs would be read as nonsense, or past the field's end.
bool HasWireType(const protozero::pbf_reader& reader) {
    switch (reader.tag()) {
    case Maker:
    case Model: return reader.wire_type() == pbf_wire_type::length_delimited;
    case ScreenToLens:
    case InterLens:
    case TrayToLensCentre: return reader.wire_type() == pbf_wire_type::fixed32;
    case LeftEyeField:
    case Distortion:
        return reader.wire_type() == pbf_wire_type::length_delimited || reader.wire_type() == pbf_wire_type::fixed32;
    case Alignment: return reader.wire_type() == pbf_wire_type::varint;
    // Unknown fields pass with any type, since Read skips them without looking at their value.
    default: return true;
    }
}

// A repeated float, packed as proto3 writes it or one value to a field as older writers do.
void ReadFloats(protozero::pbf_reader& reader, std::vector<float>& into) {
    if (reader.wire_type() == pbf_wire_type::length_delimited) {
        for (float value : reader.get_packed_float()) {
            // The test lets one value more than the limit in. A packed list of 20 coefficients
            // stops at 17, which Read then rejects, where stopping at 16 would pass off a
            // shortened list as complete.
            if (into.size() > MaxCoefficients) return;
            into.push_back(value);
        }
    } else {
        into.push_back(reader.get_float());
    }
}

// Fields may come in any order. A repeated single value overwrites the earlier one, while repeated
// float lists add up, so a second full set of angles makes eight values and fails the count below.
std::optional<ViewerProfile> Read(std::span<const std::uint8_t> buffer) {
    ViewerProfile profile;
    bool hasScreenToLens = false, hasInterLens = false;
    std::vector<float> field;
    protozero::pbf_reader reader(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    while (reader.next()) {
        if (!HasWireType(reader)) return std::nullopt;
        switch (reader.tag()) {
        case Maker: profile.maker = reader.get_string(); break;
        case Model: profile.model = reader.get_string(); break;
        case ScreenToLens:
            profile.screenToLens = reader.get_float();
            hasScreenToLens = true;
            break;
        case InterLens:
            profile.interLens = reader.get_float();
            hasInterLens = true;
            break;
        case TrayToLensCentre: profile.trayToLensCentre = reader.get_float(); break;
        case LeftEyeField: ReadFloats(reader, field); break;
        case Distortion: ReadFloats(reader, profile.distortion); break;
        case Alignment: {
            const auto value = reader.get_enum();
            // Checked before the cast, because LensAlignment names only the values 0 to 2.
            if (value < 0 || value > 2) return std::nullopt;
            profile.alignment = static_cast<LensAlignment>(value);
            break;
        }
        // The reader needs each field to be read or skipped before it can move on to the next.
        default: reader.skip();
        }
    }
    // Only the two lens distances and the four angles are required. Other absent fields keep their
    // defaults, such as bottom alignment and no distortion.
    if (!hasScreenToLens || !hasInterLens || field.size() != 4) return std::nullopt;
    if (profile.maker.size() > MaxTextBytes || profile.model.size() > MaxTextBytes) return std::nullopt;
    if (profile.distortion.size() > MaxCoefficients) return std::nullopt;
    profile.leftEyeField = {field[0], field[1], field[2], field[3]};
    // Trailing zero coefficients change nothing; dropping them keeps stored profiles comparable.
    while (!profile.distortion.empty() && profile.distortion.back() == 0) profile.distortion.pop_back();
    if (!Plausible(profile)) return std::nullopt;
    return profile;
}

// Takes both the URL-safe and the standard alphabet, so '-' and '+' are both 62. Anything else
// gives -1, including white space and a '=' inside the text.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-' || c == '+') return 62;
    if (c == '_' || c == '/') return 63;
    return -1;
}

} // namespace

std::optional<ViewerProfile> ViewerProfileCodec::Decode(std::span<const std::uint8_t> buffer) {
    if (buffer.empty() || buffer.size() > MaxBufferBytes) return std::nullopt;
    // protozero reports malformed data, such as a field cut short, by throwing; callers see the
    // same empty result as for a bad value.
    try {
        return Read(buffer);
    } catch (const protozero::exception&) {
        return std::nullopt;
    }
}

// Empty text decodes to no bytes, which Decode then turns down.
std::optional<ViewerProfile> ViewerProfileCodec::DecodeText(std::string_view base64url) {
    const auto bytes = Base64UrlDecode(base64url);
    if (!bytes) return std::nullopt;
    return Decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

// Returns the first parameter named exactly p, percent-decoded. For the query "a=1&p=xy" the first
// pass drops "a=1&" and the second returns "xy". The result is still base64url text, ready for
// DecodeText.
std::optional<std::string> ViewerProfileCodec::ProfileParameter(std::string_view address) {
    const auto uri = Uri::Parse(address);
    if (!uri) return std::nullopt;
    std::string_view query = uri->Query();
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        if (pair.starts_with("p=")) return Uri::Decode(pair.substr(2));
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::string ViewerProfileCodec::Encode(const ViewerProfile& profile) {
    std::string buffer;
    protozero::pbf_writer writer(buffer);
    writer.add_string(Maker, profile.maker);
    writer.add_string(Model, profile.model);
    writer.add_float(ScreenToLens, profile.screenToLens);
    writer.add_float(InterLens, profile.interLens);
    const EyeFieldOfView& field = profile.leftEyeField;
    // The order left, right, bottom, top must match the indices Read uses to fill leftEyeField.
    const float angles[] = {field.left, field.right, field.bottom, field.top};
    writer.add_packed_float(LeftEyeField, std::begin(angles), std::end(angles));
    writer.add_float(TrayToLensCentre, profile.trayToLensCentre);
    writer.add_packed_float(Distortion, profile.distortion.begin(), profile.distortion.end());
    writer.add_enum(Alignment, static_cast<int32_t>(profile.alignment));
    return buffer;
}

std::string ViewerProfileCodec::EncodeText(const ViewerProfile& profile) { return Base64UrlEncode(Encode(profile)); }

// Collects bytes in bits and takes six off the top whenever it can; count is how many low bits are
// still unwritten. Older bits stay above them and are masked off. No '=' padding is added.
std::string ViewerProfileCodec::Base64UrlEncode(std::string_view bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (unsigned char byte : bytes) {
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text.push_back(Alphabet[(bits >> count) & 63]);
        }
    }
    // The leftover bits are filled with zeros on the right. The single byte 77 ('M') gives 19,
    // 'T', then its last two bits 01 become 16, 'Q'.
    if (count > 0) text.push_back(Alphabet[(bits << (6 - count)) & 63]);
    return text;
}

std::optional<std::string> ViewerProfileCodec::Base64UrlDecode(std::string_view text) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // One character left over after groups of four carries only six bits, too few for a byte, so
    // no valid text has this length.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const int value = Sextet(c);
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        // At most seven bits wait before a character adds six, so one byte at most comes out each
        // time. For "TQ", 19 and 16 join to 1232, and 1232 >> 4 is 77, 'M'.
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    // Up to six bits may remain here; they are dropped without checking that they are zero.
    return bytes;
}

} // namespace Platform
