/*
 * Converts events to JSON text and back through a tree of JsonValue, with one helper for each
 * direction of a parameter's value. Writing keeps whatever it is given, while reading is lenient
 * about single entries and strict only about the outer document, so one odd event does not cost
 * the whole batch.
 */
#include "platform/net/AnalyticsBatch.h"

#include "platform/base/JsonError.h"
#include "platform/base/JsonText.h"

#include <optional>

namespace Platform {
namespace {

JsonValue ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& content) {
            using Type = std::decay_t<decltype(content)>;
            // The order of the tests matters: bool is an integral type too, so without its own
            // branch before the integral one, true would be written as an integer.
            if constexpr (std::is_same_v<Type, std::string>)
                return JsonValue::FromText(content);
            else if constexpr (std::is_same_v<Type, bool>)
                return JsonValue::FromBoolean(content);
            else if constexpr (std::is_integral_v<Type>)
                return JsonValue::FromInteger(content);
            else
                return JsonValue::FromReal(static_cast<double>(content));
        },
        value);
}

std::optional<AnalyticsValue> FromJson(const JsonValue& value) {
    if (const auto* text = value.AsText()) return AnalyticsValue(*text);
    if (auto boolean = value.AsBoolean()) return AnalyticsValue(*boolean);
    // Tried before the real, so that a whole number such as 2 comes back as an integer and is
    // written as one again.
    if (auto integer = value.AsInteger()) return AnalyticsValue(*integer);
    if (auto real = value.AsReal()) return AnalyticsValue(*real);
    return std::nullopt;
}

} // namespace

std::string AnalyticsBatch::Write(const std::vector<AnalyticsEvent>& events) {
    JsonValue::Array array;
    array.reserve(events.size());
    for (const AnalyticsEvent& event : events) {
        JsonValue::Object parameters;
        // Appending keeps the order and does not merge parameters of the same name.
        for (const auto& [name, value] : event.parameters) parameters.emplace_back(name, ToJson(value));
        array.push_back(JsonValue::FromObject(
            {{"name", JsonValue::FromText(event.name)}, {"parameters", JsonValue::FromObject(std::move(parameters))}}));
    }
    return JsonText::Write(JsonValue::FromObject({{"events", JsonValue::FromArray(std::move(array))}}));
}

std::vector<AnalyticsEvent> AnalyticsBatch::Read(std::string_view text) {
    const JsonValue root = JsonText::Parse(text);
    // The pointers found from here on lead into root, which has to stay alive until the loop is
    // done.
    const JsonValue* list = root.Find("events");
    if (!list || !list->AsArray()) throw JsonError("Malformed JSON: no list of events");
    std::vector<AnalyticsEvent> events;
    for (const JsonValue& entry : *list->AsArray()) {
        const JsonValue* name = entry.Find("name");
        if (!name || !name->AsText()) continue;
        // Added before the parameters are looked at, so an event with a name but no parameter
        // object is kept with an empty list.
        AnalyticsEvent& event = events.emplace_back();
        event.name = *name->AsText();
        const JsonValue* parameters = entry.Find("parameters");
        if (!parameters || !parameters->AsObject()) continue;
        for (const auto& [key, value] : *parameters->AsObject())
            if (auto converted = FromJson(value)) event.parameters.emplace_back(key, std::move(*converted));
    }
    return events;
}

} // namespace Platform
