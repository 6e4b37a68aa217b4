#include "platform/base/JsonRecord.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Platform;

namespace {

enum class Shade : std::int32_t { Light = 0, Dark = 1 };

struct Inner {
    std::optional<std::string> name;
    std::int32_t count = 0;

    bool operator==(const Inner&) const = default;

    static void JsonFields(auto&& field) {
        field("name", &Inner::name);
        field("count", &Inner::count);
    }
};

struct Sample {
    std::optional<std::string> text;
    std::string plain = "default";
    std::int32_t size = 0;
    std::int64_t length = 0;
    bool flag = false;
    float ratio = 0;
    Shade shade = Shade::Light;
    std::vector<std::string> tags;
    std::shared_ptr<std::vector<Inner>> inners;
    Inner inner;

    static void JsonFields(auto&& field) {
        field("text", &Sample::text);
        field("plain", &Sample::plain);
        field("size", &Sample::size);
        field("length", &Sample::length);
        field("flag", &Sample::flag);
        field("ratio", &Sample::ratio);
        field("shade", &Sample::shade);
        field("tags", &Sample::tags);
        field("inners", &Sample::inners);
        field("inner", &Sample::inner);
    }
};

TEST(JsonRecord, KeepsAbsentEmptyAndNullTextsApart) {
    EXPECT_EQ(JsonRecord::Read<Sample>(R"({})").text, std::nullopt);
    EXPECT_EQ(JsonRecord::Read<Sample>(R"({"text":null})").text, std::nullopt);
    EXPECT_EQ(JsonRecord::Read<Sample>(R"({"text":""})").text, std::string());
    EXPECT_EQ(JsonRecord::Read<Sample>(R"({"text":"a"})").text, "a");
    EXPECT_EQ(JsonRecord::Read<Sample>(R"({"inners":null})").inners, nullptr);
    auto empty = JsonRecord::Read<Sample>(R"({"inners":[]})").inners;
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
}

TEST(JsonRecord, MatchesExactNamesAndIgnoresOthers) {
    auto sample = JsonRecord::Read<Sample>(R"({"Text":"no","extra":{"deep":[1,2]},"text":"yes","size":7})");
    EXPECT_EQ(sample.text, "yes");
    EXPECT_EQ(sample.size, 7);
    EXPECT_EQ(sample.plain, "default");
}

class StoredBase {
public:
    virtual ~StoredBase() = default;
};

// Like a model that stores some of its private state and keeps the rest out of the record.
class Stored : public StoredBase {
public:
    Shade shade = Shade::Light;
    bool Flag() const { return _flag; }
    int Count() const { return _count; }
    int unstored = 5;

    static void JsonFields(auto&& field) {
        field("shade", &Stored::shade);
        field("_flag", &Stored::_flag);
        field("_count", &Stored::_count);
    }

private:
    bool _flag = true;
    int _count = 3;
};

TEST(JsonRecord, ReadIntoLeavesFieldsWithoutMembersAsTheyAre) {
    Stored stored;
    JsonRecord::ReadInto(R"({"shade":1,"_count":null,"unstored":9})", stored);
    EXPECT_EQ(stored.shade, Shade::Dark);
    EXPECT_TRUE(stored.Flag());
    EXPECT_EQ(stored.Count(), 3);
    EXPECT_EQ(stored.unstored, 5);
    EXPECT_EQ(JsonRecord::Write(stored), R"({"shade":1,"_flag":true,"_count":3})");
}

TEST(JsonRecord, NumbersSaturateAndMismatchesLeaveFieldsEmpty) {
    constexpr auto max32 = std::numeric_limits<std::int32_t>::max();
    constexpr auto min32 = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* json;
        std::int32_t size;
        std::int64_t length;
        std::optional<std::string> text;
        bool flag;
    };
    const Case cases[] = {
        {R"({"size":3000000000,"length":3000000000})", max32, 3000000000, std::nullopt, false},
        {R"({"size":-3000000000,"length":-1})", min32, -1, std::nullopt, false},
        {R"({"size":99999999999999999999999,"length":1e300})", max32, std::numeric_limits<std::int64_t>::max(),
         std::nullopt, false},
        {R"({"size":12.9,"length":-12.9})", 12, -12, std::nullopt, false},
        {R"({"size":"12","text":360,"flag":1})", 0, 0, "360", false},
        {R"({"text":true,"flag":true,"length":[1]})", 0, 0, "true", true},
        {R"({"text":{"a":1},"size":{}})", 0, 0, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto sample = JsonRecord::Read<Sample>(c.json);
        EXPECT_EQ(sample.size, c.size);
        EXPECT_EQ(sample.length, c.length);
        EXPECT_EQ(sample.text, c.text);
        EXPECT_EQ(sample.flag, c.flag);
    }
    EXPECT_EQ(JsonRecord::Read<Sample>(R"({"ratio":1e300})").ratio, std::numeric_limits<float>::max());
}

TEST(JsonRecord, ElementsThatDoNotFitKeepTheirPlace) {
    auto sample = JsonRecord::Read<Sample>(R"({"tags":["a",2,null,[]],"inners":[{"name":"x"},3,{"count":2}]})");
    EXPECT_EQ(sample.tags, (std::vector<std::string>{"a", "2", "", ""}));
    ASSERT_NE(sample.inners, nullptr);
    EXPECT_EQ(*sample.inners, (std::vector<Inner>{{"x", 0}, {}, {std::nullopt, 2}}));
}

TEST(JsonRecord, WritesEveryFieldInOrderAndReadsItBack) {
    Sample sample;
    sample.text = "say \"hi\"";
    sample.size = -4;
    sample.length = 5000000000;
    sample.flag = true;
    sample.ratio = 0.5f;
    sample.shade = Shade::Dark;
    sample.tags = {"t"};
    sample.inner.count = 1;
    auto text = JsonRecord::Write(sample);
    EXPECT_EQ(text, R"({"text":"say \"hi\"","plain":"default","size":-4,"length":5000000000,"flag":true,)"
                    R"("ratio":0.5,"shade":1,"tags":["t"],"inners":null,"inner":{"name":null,"count":1}})");
    auto back = JsonRecord::Read<Sample>(text);
    EXPECT_EQ(back.text, sample.text);
    EXPECT_EQ(back.length, sample.length);
    EXPECT_EQ(back.shade, Shade::Dark);
    EXPECT_EQ(back.inners, nullptr);
    EXPECT_EQ(back.inner, sample.inner);
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonText, BoundsTheDepth) {
    EXPECT_NO_THROW(JsonText::Parse(Nested(JsonText::MaxDepth)));
    EXPECT_THROW(JsonText::Parse(Nested(JsonText::MaxDepth + 1)), JsonError);
    // Far deeper than any stack would take if reading recursed.
    EXPECT_THROW(JsonText::Parse(Nested(1'000'000)), JsonError);
    auto deepRecord = R"({"inner":)" + Nested(JsonText::MaxDepth) + "}";
    EXPECT_THROW(JsonRecord::Read<Sample>(deepRecord), JsonError);
}

TEST(JsonText, RefusesMalformedTextWithoutQuotingIt) {
    const char* malformed[] = {
        "",
        "{",
        R"({"text":})",
        R"({"text":"a"} x)",
        R"({'text':1})",
        R"({"size":1,})",
        R"({"url":"https://user:secret@example.com/a.mp4)",
        "{\"text\":\"\xff\"}",
    };
    for (auto text : malformed) {
        SCOPED_TRACE(text);
        try {
            JsonRecord::Read<Sample>(text);
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            std::string message = error.what();
            EXPECT_TRUE(message.starts_with("Malformed JSON")) << message;
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(JsonRecord::Read<Sample>("[]"), JsonError);
    EXPECT_THROW(JsonRecord::Read<Sample>("null"), JsonError);
}

} // namespace
