#pragma once

#include "platform/net/Analytics.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The JSON form of a run of events, both the body of an upload and the file of batches kept for the next run:
//
//     {"events":[{"name":"MediaPlaySuccess","parameters":{"mediaUrl":"https://...","qualityIndex":2}}]}
//
// Parameters keep their order. Integers are written as integers, floats and doubles as reals, so a batch read
// back holds 64-bit integers and doubles where 32-bit ones and floats went in; the JSON is the same. Any thread.
class AnalyticsBatch {
public:
    static std::string Write(const std::vector<AnalyticsEvent>& events);
    // Throws JsonError when the text is not such a document. Events without a name and parameters of other
    // kinds (null, arrays, objects) are left out.
    static std::vector<AnalyticsEvent> Read(std::string_view text);
};

} // namespace Platform
