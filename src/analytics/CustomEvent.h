#pragma once

#include "analytics/AnalyticsParameters.h"
#include "platform/net/Analytics.h"

#include <string>

namespace Vesk::Analytics {

// The event handed to the analytics service: a name and its typed parameters.
class CustomEvent {
public:
    explicit CustomEvent(std::string name) { _event.name = std::move(name); }

    // Appends each entry with its own type; an absent text goes as the text "null".
    void AddParameters(const AnalyticsParameters& parameters);

    const Platform::AnalyticsEvent& Event() const { return _event; }

private:
    Platform::AnalyticsEvent _event;
};

} // namespace Vesk::Analytics
