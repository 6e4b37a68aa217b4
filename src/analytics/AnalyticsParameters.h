#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vesk::Analytics {

// The value of one event parameter. std::monostate is an absent text, which the service receives as "null";
// an empty text stays empty.
using AnalyticsParameterValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

// The parameters of one event, in the order of the record's fields.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsParameterValue>>;

// A parameter record lists its parameters once, one line a field, each named exactly like its field:
//
//     static void AnalyticsData(auto&& field) {
//         field("vrSource", &AnalyticsVrInfo::vrSource);
//     }
struct AnalyticsFieldProbe {
    template <class Member> void operator()(std::string_view, Member) const {}
};

template <class Record>
concept AnalyticsRecord = requires(AnalyticsFieldProbe probe) { Record::AnalyticsData(probe); };

template <class Field> AnalyticsParameterValue ToParameterValue(const Field& value) {
    if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        if (!value) return std::monostate{};
        return *value;
    } else {
        return value;
    }
}

template <class Field> inline constexpr bool IsArrayField = false;
template <class Element> inline constexpr bool IsArrayField<std::vector<Element>> = true;

} // namespace Vesk::Analytics
