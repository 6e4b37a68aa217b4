#pragma once

// The analytics service as the app sees it: the cloud-services core that must be initialized before events
// count, an end user's consent, and the client that records events and uploads them in batches.

#include "platform/base/Future.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

// One event: a name and its typed parameters, in order.
struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
};

enum class CloudServicesState { Uninitialized = 0, Initializing = 1, Initialized = 2 };

enum class ConsentIntent { Unspecified = 0, Granted = 1, Denied = 2 };

struct Consent {
    ConsentIntent ads = ConsentIntent::Unspecified;
    ConsentIntent analytics = ConsentIntent::Unspecified;
    bool operator==(const Consent&) const = default;
};

// Records events and uploads them. Main thread only.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual void RecordEvent(AnalyticsEvent event) = 0;
    // Starts uploading what is queued.
    virtual void Flush() = 0;
    virtual void SetConsent(Consent consent) = 0;
    virtual Consent GetConsent() const = 0;
};

// The cloud-services core and its analytics client, installed by the program at start-up. Until a client is
// installed, events go to a client that keeps nothing. Main thread only.
class CloudServices {
public:
    static CloudServicesState State();
    // Starts the services for the named environment; completes when they are initialized.
    static Future<void> Initialize(std::string environment);
    static IAnalyticsClient& Analytics();
    // The program's client, or null to go back to the one that keeps nothing. Not owned: it must outlive its use.
    static void Install(IAnalyticsClient* client);
    // For tests: back to the uninitialized state.
    static void Reset();
};

} // namespace Platform
