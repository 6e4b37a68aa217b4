/*
 * Converts collected parameters into the platform's event values and appends them in order.
 * Repeated calls add to the event and do not replace earlier entries.
 */
#include "analytics/CustomEvent.h"

#include <type_traits>

namespace Vesk::Analytics {

void CustomEvent::AddParameters(const AnalyticsParameters& parameters) {
    for (const auto& [name, value] : parameters) {
        auto typed = std::visit(
            [](const auto& content) -> Platform::AnalyticsValue {
                // Decided per alternative at compile time, so monostate itself never needs a
                // platform counterpart.
                if constexpr (std::is_same_v<std::decay_t<decltype(content)>, std::monostate>) {
                    return std::string("null");
                } else {
                    return content;
                }
            },
            value);
        _event.parameters.emplace_back(name, std::move(typed));
    }
}

} // namespace Vesk::Analytics
