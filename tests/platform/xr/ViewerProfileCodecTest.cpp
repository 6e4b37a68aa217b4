/*
 * Checks the codec for viewer profiles from raw bytes up to the text in a web address. A case
 * starts from a valid set of fields, changes what it needs, and goes through Write, which lays the
 * message out field by field, and then Decode. Writing by hand allows messages that break the
 * schema, such as text where a number belongs. The last test adds the text layer on top:
 * base64url, the parameter picked out of an address, and the round trip of a profile.
 */
#include "platform/xr/ViewerProfileCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <protozero/pbf_writer.hpp>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// The fields of a viewer's code, as its maker's tool writes them; a case changes what it needs to.
struct Fields {
    std::string maker = "Maker";
    std::string model = "Model";
    float screenToLens = 0.042f;
    float interLens = 0.06f;
    float tray = 0.035f;
    // Four different angles, so that two of them swapped or read twice would show in the
    // comparison.
    std::vector<float> field{40, 45, 50, 55};
    std::vector<float> distortion{0.3f, 0.2f};
    int alignment = 1;
    // Adds fields of a case's own. It runs after fields 1 to 7 but before field 11, so a wrongly
    // typed duplicate of the maker follows a valid one, while one of the alignment precedes it;
    // the decoder has to refuse both orders.
    std::function<void(protozero::pbf_writer&)> extra;
    bool packedField = true;
};

std::string Write(const Fields& fields) {
    std::string buffer;
    // The writer appends straight to the buffer it refers to, so the string is complete without a
    // flush when it is returned.
    protozero::pbf_writer writer(buffer);
    writer.add_string(1, fields.maker);
    writer.add_string(2, fields.model);
    writer.add_float(3, fields.screenToLens);
    writer.add_float(4, fields.interLens);
    // Protobuf allows a repeated number in two layouts: packed, one tag and length before all 16
    // bytes of four floats, or one tag for each float. Both have to read as the same four angles.
    if (fields.packedField) {
        writer.add_packed_float(5, fields.field.begin(), fields.field.end());
    } else {
        for (float angle : fields.field) writer.add_float(5, angle);
    }
    writer.add_float(6, fields.tray);
    writer.add_packed_float(7, fields.distortion.begin(), fields.distortion.end());
    // Calling an empty std::function throws, and most cases leave this one unset.
    if (fields.extra) fields.extra(writer);
    writer.add_enum(11, fields.alignment);
    return buffer;
}

// Pointer and length go over together, because a message may hold zero bytes that would end a C
// string early.
std::optional<ViewerProfile> Decode(const std::string& buffer) {
    return ViewerProfileCodec::Decode({reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()});
}

TEST(ViewerProfileCodecTest, ReadsEveryFieldAndSkipsUnknownOnes) {
    Fields fields;
    fields.extra = [](protozero::pbf_writer& writer) {
        // Three unknown numbers with three wire types: length-delimited, varint and 64-bit. Each
        // is skipped in its own way, and since field 11 comes after them, a skip of the wrong
        // length would also spoil the alignment checked below.
        writer.add_bytes(10, "a field of a later version");
        writer.add_uint64(12, 99);
        writer.add_fixed64(13, 7);
    };
    const auto profile = Decode(Write(fields));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->maker, "Maker");
    EXPECT_EQ(profile->model, "Model");
    EXPECT_FLOAT_EQ(profile->screenToLens, 0.042f);
    EXPECT_FLOAT_EQ(profile->interLens, 0.06f);
    EXPECT_FLOAT_EQ(profile->trayToLensCentre, 0.035f);
    EXPECT_EQ(profile->leftEyeField, (EyeFieldOfView{40, 45, 50, 55}));
    // The right eye mirrors the left: the first two angles trade places, 40 and 45 becoming 45 and
    // 40, while the last two stay.
    EXPECT_EQ(profile->RightEyeField(), (EyeFieldOfView{45, 40, 50, 55}));
    EXPECT_EQ(profile->distortion, (std::vector<float>{0.3f, 0.2f}));
    EXPECT_EQ(profile->alignment, LensAlignment::Centre);
}

TEST(ViewerProfileCodecTest, RefusesMalformedAndImplausibleProfiles) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(Fields&)> change;
        bool accepted;
    };
    const Case cases[] = {
        {"as written", [](Fields&) {}, true},
        {"angles one to a field", [](Fields& f) { f.packedField = false; }, true},
        {"no distortion", [](Fields& f) { f.distortion.clear(); }, true},
        {"not-a-number lens distance", [=](Fields& f) { f.interLens = nan; }, false},
        {"infinite screen distance", [=](Fields& f) { f.screenToLens = infinity; }, false},
        {"lenses a metre apart", [](Fields& f) { f.interLens = 1; }, false},
        {"negative tray distance", [](Fields& f) { f.tray = -0.01f; }, false},
        {"three angles",
         [](Fields& f) {
             f.field = {40, 40, 40};
         },
         false},
        {"a right angle",
         [](Fields& f) {
             f.field = {90, 40, 40, 40};
         },
         false},
        {"not-a-number coefficient",
         [=](Fields& f) {
             // The bad value comes second, so a check of the first coefficient alone would not
             // catch it.
             f.distortion = {0.2f, nan};
         },
         false},
        {"huge coefficient", [](Fields& f) { f.distortion = {1e6f}; }, false},
        {"unknown alignment", [](Fields& f) { f.alignment = 3; }, false},
        {"negative alignment", [](Fields& f) { f.alignment = -1; }, false},
        {"endless maker", [](Fields& f) { f.maker = std::string(10'000, 'm'); }, false},
        {"too many coefficients", [](Fields& f) { f.distortion.assign(100, 0.1f); }, false},
        {"a maker that is a number", [](Fields& f) { f.extra = [](protozero::pbf_writer& w) { w.add_fixed32(1, 7); }; },
         false},
        {"a lens distance that is a whole number",
         [](Fields& f) { f.extra = [](protozero::pbf_writer& w) { w.add_uint32(4, 6); }; }, false},
        {"an angle that is a whole number",
         [](Fields& f) { f.extra = [](protozero::pbf_writer& w) { w.add_uint32(5, 40); }; }, false},
        {"an alignment that is text",
         [](Fields& f) { f.extra = [](protozero::pbf_writer& w) { w.add_string(11, "top"); }; }, false},
    };
    for (const Case& c : cases) {
        // Fresh fields for each case keep one change from leaking into the next, so a refusal can
        // be put down to the change that is named.
        Fields fields;
        c.change(fields);
        EXPECT_EQ(Decode(Write(fields)).has_value(), c.accepted) << c.name;
    }

    const std::string good = Write({});
    EXPECT_FALSE(Decode("")) << "empty";
    // The alignment at the end takes two bytes, tag and value. Cutting three therefore also takes
    // the last byte of the distortion, whose length still promises eight. Cutting just two would
    // leave a well-formed message without an alignment.
    EXPECT_FALSE(Decode(good.substr(0, good.size() - 3))) << "cut short";
    // Ten bytes in a row announce a further one, but a 64-bit varint has to end by its tenth byte.
    EXPECT_FALSE(Decode(std::string("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11))) << "a runaway varint";
    std::string noLenses;
    protozero::pbf_writer(noLenses).add_string(1, "Maker only");
    EXPECT_FALSE(Decode(noLenses)) << "no lens geometry";
}

TEST(ViewerProfileCodecTest, TakesTheProfileFromTheAddressOfAViewersCode) {
    const std::string text = ViewerProfileCodec::Base64UrlEncode(Write({}));
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << "base64url, unpadded";
    // The parameter stands between two others, so both the text before it and the text from the
    // next ampersand on have to be left out.
    const auto value = ViewerProfileCodec::ProfileParameter("https://viewer.example/v?x=1&p=" + text + "&y=2");
    ASSERT_TRUE(value);
    EXPECT_EQ(ViewerProfileCodec::DecodeText(*value), Decode(Write({})));
    EXPECT_FALSE(ViewerProfileCodec::ProfileParameter("https://viewer.example/v?q=1"));
    EXPECT_FALSE(ViewerProfileCodec::DecodeText("not*base64"));

    // What the app keeps reads back as the same profile, and padding or the other alphabet do not matter.
    const ViewerProfile builtIn = ViewerProfile::BuiltIn();
    EXPECT_EQ(ViewerProfileCodec::DecodeText(ViewerProfileCodec::EncodeText(builtIn)), builtIn);
    // One, two and three bytes need two, one and no padding characters: "a" encodes to two
    // characters, and the loop below adds two equals signs to reach four. The last string is there
    // for the characters in which the two alphabets differ.
    for (const std::string bytes : {"a", "ab", "abc", "\xfb\xff\xfe"}) {
        std::string encoded = ViewerProfileCodec::Base64UrlEncode(bytes);
        EXPECT_EQ(ViewerProfileCodec::Base64UrlDecode(encoded), bytes);
        while (encoded.size() % 4) encoded += '=';
        for (char& c : encoded) c = c == '-' ? '+' : c == '_' ? '/' : c;
        EXPECT_EQ(ViewerProfileCodec::Base64UrlDecode(encoded), bytes);
    }
}

} // namespace
