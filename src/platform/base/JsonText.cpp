/*
 * Parsing feeds the events of nlohmann's SAX reader to a TreeBuilder, which keeps the containers
 * still open on a stack and hands each closed one to its parent, until the outermost value becomes
 * the root. Writing goes the other way: ToJson copies the value tree into an ordered_json, which
 * is then dumped as text. Syntax errors and excess depth leave the reader as a JsonError thrown
 * from inside an event.
 */
#include "platform/base/JsonText.h"

#include "platform/base/JsonError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// The reader's own messages quote the text it last read, which may be part of an address with a password in
// it; that quotation is cut out, and with it the reader's error prefix.
std::string DescribeWithoutInput(std::string message) {
    if (auto prefixEnd = message.find("] "); message.starts_with("[") && prefixEnd != std::string::npos) {
        message.erase(0, prefixEnd + 2);
    }
    constexpr std::string_view quoteStart = "; last read: '";
    if (auto start = message.find(quoteStart); start != std::string::npos) {
        auto end = message.find("'; expected", start + quoteStart.size());
        // The position in end is that of the closing quote, so the text from "; expected" on is
        // kept: "x; last read: 'ab'; expected '}'" becomes "x; expected '}'". Without such a tail,
        // everything from the quotation on is dropped.
        message.erase(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    }
    return message;
}

// Builds values straight from the reader's events, so that the depth bound holds before anything deep is made.
class TreeBuilder {
public:
    bool null() { return Add(JsonValue()); }
    bool boolean(bool value) { return Add(JsonValue::FromBoolean(value)); }
    bool number_integer(std::int64_t value) { return Add(JsonValue::FromInteger(value)); }
    // The reader reports integers without a minus sign here. 9223372036854775807 still fits and
    // stays an integer; 9223372036854775808 becomes a real and may lose low digits from there on.
    bool number_unsigned(std::uint64_t value) {
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return Add(JsonValue::FromInteger(static_cast<std::int64_t>(value)));
        }
        return Add(JsonValue::FromReal(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return Add(JsonValue::FromReal(value)); }
    bool string(std::string& value) { return Add(JsonValue::FromText(std::move(value))); }
    bool binary(Json::binary_t&) { return false; } // never produced by JSON text

    bool start_object(std::size_t) { return Open(Container::Kind::Object); }
    bool key(std::string& name) {
        // The name waits in the open object until its value is complete. A nested container is
        // pushed above it, so the name is still there when that container closes.
        _open.back().key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Container::Kind::Array); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw JsonError(fmt::format("Malformed JSON: {}", DescribeWithoutInput(error.what())));
    }

    JsonValue TakeRoot() { return std::move(_root); }

private:
    struct Container {
        enum class Kind { Array, Object } kind;
        JsonValue::Array elements;
        JsonValue::Object members;
        std::string key;
    };

    bool Open(Container::Kind kind) {
        // Tested before the push: with 64 containers open, the 65th is refused before anything is
        // made for it.
        if (static_cast<int>(_open.size()) >= JsonText::MaxDepth) {
            throw JsonError(fmt::format("Malformed JSON: nested deeper than {} levels", JsonText::MaxDepth));
        }
        _open.push_back(Container{kind, {}, {}, {}});
        return true;
    }

    bool Close() {
        // Moved out and popped first, so that Add sees the parent on top of the stack, or an empty
        // stack when this was the root.
        auto container = std::move(_open.back());
        _open.pop_back();
        return Add(container.kind == Container::Kind::Array ? JsonValue::FromArray(std::move(container.elements))
                                                            : JsonValue::FromObject(std::move(container.members)));
    }

    // Scalars and closed containers both arrive here. Returning true tells the reader to go on.
    bool Add(JsonValue value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (auto& top = _open.back(); top.kind == Container::Kind::Array) {
            top.elements.push_back(std::move(value));
        } else {
            top.members.emplace_back(std::move(top.key), std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
    JsonValue _root;
};

Json ToJson(const JsonValue& value) {
    switch (value.GetKind()) {
    case JsonValue::Kind::Null: return nullptr;
    // NOLINTBEGIN(bugprone-unchecked-optional-access): each accessor is read for its own kind
    case JsonValue::Kind::Boolean: return *value.AsBoolean();
    case JsonValue::Kind::Integer: return *value.AsInteger();
    case JsonValue::Kind::Real: return *value.AsReal();
    // NOLINTEND(bugprone-unchecked-optional-access)
    case JsonValue::Kind::Text: return *value.AsText();
    case JsonValue::Kind::Array: {
        // A default Json is null, so starting from an explicit array makes an empty one print as
        // [] and not as null; the object below does the same.
        auto result = Json::array();
        for (const auto& element : *value.AsArray()) result.push_back(ToJson(element));
        return result;
    }
    case JsonValue::Kind::Object: {
        auto result = Json::object();
        // Assigning by name merges repeated members: a, b, a with values 1, 2, 3 is written as a:
        // 3, b: 2, which agrees with the last-one-wins rule of JsonValue::Find.
        for (const auto& [name, member] : *value.AsObject()) result[name] = ToJson(member);
        return result;
    }
    }
    return nullptr;
}

} // namespace

JsonValue JsonText::Parse(std::string_view text) {
    TreeBuilder builder;
    // The flag true makes text after the value an error, and false makes comments one. The result
    // needs no check, since parse_error throws instead of returning false.
    Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true, false);
    return builder.TakeRoot();
}

std::string JsonText::Write(const JsonValue& value, JsonLayout layout) {
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing the write.
    return ToJson(value).dump(layout == JsonLayout::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Platform
