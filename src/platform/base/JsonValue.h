#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// One JSON value as read from or written to a document. Integers keep their integer form, so a 64-bit count
// survives a round trip; an integer outside the 64-bit signed range is held as a real. Object members keep
// their document order.
class JsonValue {
public:
    enum class Kind { Null, Boolean, Integer, Real, Text, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default; // null

    static JsonValue FromBoolean(bool value);
    static JsonValue FromInteger(std::int64_t value);
    static JsonValue FromReal(double value);
    static JsonValue FromText(std::string value);
    static JsonValue FromArray(Array elements);
    static JsonValue FromObject(Object members);

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Each accessor gives the value when it is of that kind, and nothing otherwise.
    std::optional<bool> AsBoolean() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsReal() const;
    const std::string* AsText() const;
    const Array* AsArray() const;
    const Object* AsObject() const;

    // The member of that exact name of an object; the last one when a document repeats a name. Nothing when
    // this is no object or has no such member.
    const JsonValue* Find(std::string_view name) const;

private:
    // The alternatives are in the order of Kind.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

} // namespace Platform
