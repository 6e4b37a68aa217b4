/*
 * Each factory stores its argument as the matching alternative of one variant, and the accessors
 * only look at which alternative is held, without converting. Scalars come back as copies, while
 * texts, arrays and objects come back as pointers into this value, which hold only until it is
 * changed or destroyed.
 */
#include "platform/base/JsonValue.h"

namespace Platform {

JsonValue JsonValue::FromBoolean(bool value) {
    JsonValue result;
    result._value = value;
    return result;
}

JsonValue JsonValue::FromInteger(std::int64_t value) {
    JsonValue result;
    result._value = value;
    return result;
}

// A whole number stored here stays a real: after FromReal(2.0), AsInteger gives nothing.
JsonValue JsonValue::FromReal(double value) {
    JsonValue result;
    result._value = value;
    return result;
}

JsonValue JsonValue::FromText(std::string value) {
    JsonValue result;
    result._value = std::move(value);
    return result;
}

JsonValue JsonValue::FromArray(Array elements) {
    JsonValue result;
    result._value = std::move(elements);
    return result;
}

JsonValue JsonValue::FromObject(Object members) {
    JsonValue result;
    result._value = std::move(members);
    return result;
}

std::optional<bool> JsonValue::AsBoolean() const {
    if (auto value = std::get_if<bool>(&_value)) return *value;
    return std::nullopt;
}

std::optional<std::int64_t> JsonValue::AsInteger() const {
    if (auto value = std::get_if<std::int64_t>(&_value)) return *value;
    return std::nullopt;
}

std::optional<double> JsonValue::AsReal() const {
    if (auto value = std::get_if<double>(&_value)) return *value;
    return std::nullopt;
}

const std::string* JsonValue::AsText() const { return std::get_if<std::string>(&_value); }

const JsonValue::Array* JsonValue::AsArray() const { return std::get_if<Array>(&_value); }

const JsonValue::Object* JsonValue::AsObject() const { return std::get_if<Object>(&_value); }

// A linear search from the back, so the later of two equal names is met first. A member that is
// present but null gives a pointer to a null value, not nullptr.
const JsonValue* JsonValue::Find(std::string_view name) const {
    auto members = AsObject();
    if (!members) return nullptr;
    for (auto member = members->rbegin(); member != members->rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

} // namespace Platform
