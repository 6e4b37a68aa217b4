#pragma once

#include "platform/base/JsonValue.h"

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

// A record lists its JSON members once, one line a field, and the same list serves reading and writing:
//
//     static void JsonFields(auto&& field) {
//         field("url", &ImageTimeline::url);
//         field("rows", &ImageTimeline::rows);
//     }
//
// Each line gives the exact, case-sensitive member name and the data member; members are written in this
// order. The list may name private members, since it is written inside the record, and the record needs
// nothing of this layer to declare it.
struct JsonFieldProbe {
    template <class Member> void operator()(std::string_view, Member) const {}
};

template <class Record>
concept JsonRecordType = requires(JsonFieldProbe probe) { Record::JsonFields(probe); };

// How one C++ type is read from and written to a JSON value.
//
// Read gives false, and leaves the target as it was, when the value does not fit the type; the record then
// keeps that field empty, as though the member were absent, and the rest of the document is still used.
// The rules, so that a feed with one odd value still plays:
// - a number or boolean where a text is expected is taken as its JSON spelling ("360", "true");
// - a number beyond the range of an integer field saturates at the nearest limit, and a fraction is cut
//   toward zero; a real beyond the range of a float saturates likewise;
// - an enumeration is its underlying integer;
// - an element of an array that does not fit keeps its empty value in its place;
// - any other mismatch (a text where a number is expected, an object where a text is) does not fit.
// A null member, like an absent one, never reaches a codec inside a record: the field stays as it is.
template <class Type> struct JsonCodec;

template <> struct JsonCodec<std::string> {
    static bool Read(const JsonValue& value, std::string& out) {
        if (auto text = value.AsText()) {
            out = *text;
        } else if (auto integer = value.AsInteger()) {
            out = fmt::format("{}", *integer);
        } else if (auto real = value.AsReal()) {
            out = fmt::format("{}", *real);
        } else if (auto boolean = value.AsBoolean()) {
            out = *boolean ? "true" : "false";
        } else {
            return false;
        }
        return true;
    }
    static JsonValue Write(const std::string& in) { return JsonValue::FromText(in); }
};

template <> struct JsonCodec<bool> {
    static bool Read(const JsonValue& value, bool& out) {
        auto boolean = value.AsBoolean();
        if (boolean) out = *boolean;
        return boolean.has_value();
    }
    static JsonValue Write(bool in) { return JsonValue::FromBoolean(in); }
};

template <class Integer>
    requires(std::integral<Integer> && !std::same_as<Integer, bool>)
struct JsonCodec<Integer> {
    using Limits = std::numeric_limits<Integer>;

    static bool Read(const JsonValue& value, Integer& out) {
        if (auto integer = value.AsInteger()) {
            out = std::cmp_less(*integer, Limits::min())      ? Limits::min()
                  : std::cmp_greater(*integer, Limits::max()) ? Limits::max()
                                                              : static_cast<Integer>(*integer);
            return true;
        }
        auto real = value.AsReal();
        if (!real || std::isnan(*real)) return false;
        out = *real <= static_cast<double>(Limits::min())   ? Limits::min()
              : *real >= static_cast<double>(Limits::max()) ? Limits::max()
                                                            : static_cast<Integer>(*real);
        return true;
    }
    static JsonValue Write(Integer in) {
        if (std::cmp_greater(in, std::numeric_limits<std::int64_t>::max())) {
            return JsonValue::FromReal(static_cast<double>(in));
        }
        return JsonValue::FromInteger(static_cast<std::int64_t>(in));
    }
};

template <std::floating_point Real> struct JsonCodec<Real> {
    static bool Read(const JsonValue& value, Real& out) {
        double number = 0;
        if (auto integer = value.AsInteger()) {
            number = static_cast<double>(*integer);
        } else if (auto real = value.AsReal()) {
            number = *real;
        } else {
            return false;
        }
        constexpr double highest = static_cast<double>(std::numeric_limits<Real>::max());
        out = static_cast<Real>(number > highest ? highest : number < -highest ? -highest : number);
        return true;
    }
    static JsonValue Write(Real in) { return JsonValue::FromReal(static_cast<double>(in)); }
};

template <class Enumeration>
    requires std::is_enum_v<Enumeration>
struct JsonCodec<Enumeration> {
    using Underlying = std::underlying_type_t<Enumeration>;

    static bool Read(const JsonValue& value, Enumeration& out) {
        Underlying number{};
        if (!JsonCodec<Underlying>::Read(value, number)) return false;
        out = static_cast<Enumeration>(number);
        return true;
    }
    static JsonValue Write(Enumeration in) { return JsonCodec<Underlying>::Write(static_cast<Underlying>(in)); }
};

// Absent (written as null) or a value; this is how a record tells an absent text from an empty one.
template <class Type> struct JsonCodec<std::optional<Type>> {
    static bool Read(const JsonValue& value, std::optional<Type>& out) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        Type content{};
        if (!JsonCodec<Type>::Read(value, content)) return false;
        out = std::move(content);
        return true;
    }
    static JsonValue Write(const std::optional<Type>& in) { return in ? JsonCodec<Type>::Write(*in) : JsonValue(); }
};

template <class Type> struct JsonCodec<std::vector<Type>> {
    static bool Read(const JsonValue& value, std::vector<Type>& out) {
        auto elements = value.AsArray();
        if (!elements) return false;
        std::vector<Type> result;
        result.reserve(elements->size());
        for (const auto& element : *elements) {
            JsonCodec<Type>::Read(element, result.emplace_back());
        }
        out = std::move(result);
        return true;
    }
    static JsonValue Write(const std::vector<Type>& in) {
        JsonValue::Array elements;
        elements.reserve(in.size());
        for (const auto& element : in) elements.push_back(JsonCodec<Type>::Write(element));
        return JsonValue::FromArray(std::move(elements));
    }
};

// A shared value made fresh by each read; absent (null) when there is none.
template <class Type> struct JsonCodec<std::shared_ptr<Type>> {
    static bool Read(const JsonValue& value, std::shared_ptr<Type>& out) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        auto content = std::make_shared<Type>();
        if (!JsonCodec<Type>::Read(value, *content)) return false;
        out = std::move(content);
        return true;
    }
    static JsonValue Write(const std::shared_ptr<Type>& in) { return in ? JsonCodec<Type>::Write(*in) : JsonValue(); }
};

// A record: members matched to its listed fields by exact name, unknown members ignored, and fields whose
// member is absent or null left as they are. Written with every listed field, in list order.
template <JsonRecordType Record> struct JsonCodec<Record> {
    static bool Read(const JsonValue& value, Record& out) {
        if (!value.AsObject()) return false;
        Record::JsonFields([&](std::string_view name, auto member) {
            using Type = std::remove_cvref_t<decltype(out.*member)>;
            auto found = value.Find(name);
            if (found && !found->IsNull()) JsonCodec<Type>::Read(*found, out.*member);
        });
        return true;
    }

    static JsonValue Write(const Record& in) {
        JsonValue::Object members;
        Record::JsonFields([&](std::string_view name, auto member) {
            using Type = std::remove_cvref_t<decltype(in.*member)>;
            members.emplace_back(std::string(name), JsonCodec<Type>::Write(in.*member));
        });
        return JsonValue::FromObject(std::move(members));
    }
};

} // namespace Platform
