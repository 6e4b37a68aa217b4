#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string_view>
#include <type_traits>

namespace Vesk {

// An enumeration that has an `EnumName(value)` beside it prints under its value names in log lines:
// fmt::format("{}", MediaType::Video) gives "Video". A value without a name (a number passed through from
// a decoder, say) prints as its number.
template <class Enumeration>
concept NamedEnumeration = std::is_enum_v<Enumeration> && requires(Enumeration value) {
    { EnumName(value) } -> std::convertible_to<std::string_view>;
};

} // namespace Vesk

template <Vesk::NamedEnumeration Enumeration> struct fmt::formatter<Enumeration> : fmt::formatter<std::string_view> {
    template <class Context> auto format(Enumeration value, Context& context) const {
        std::string_view name = EnumName(value);
        if (name.empty()) {
            return fmt::format_to(context.out(), "{}", static_cast<std::underlying_type_t<Enumeration>>(value));
        }
        return fmt::formatter<std::string_view>::format(name, context);
    }
};
