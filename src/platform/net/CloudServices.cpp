/*
 * Keeps one process-wide record, built on first use, of the service state and the installed
 * analytics client. Initialize needs no waiting: it sets the state and returns a future that is
 * already complete. Analytics hands out the installed client or, while there is none, one that
 * drops events and only remembers the consent.
 */
#include "platform/net/Analytics.h"

namespace Platform {
namespace {

class DiscardingClient final : public IAnalyticsClient {
public:
    void RecordEvent(AnalyticsEvent) override {}
    void Flush() override {}
    void SetConsent(Consent consent) override { _consent = consent; }
    Consent GetConsent() const override { return _consent; }

private:
    Consent _consent;
};

struct Services {
    CloudServicesState state = CloudServicesState::Uninitialized;
    DiscardingClient discarding;
    IAnalyticsClient* client = nullptr;
};

Services& Get() {
    static Services services;
    return services;
}

} // namespace

CloudServicesState CloudServices::State() { return Get().state; }

Future<void> CloudServices::Initialize(std::string /*environment*/) {
    // The services run on this machine: starting them is immediate.
    Get().state = CloudServicesState::Initialized;
    Promise<void> started;
    started.Complete();
    return started.GetFuture();
}

IAnalyticsClient& CloudServices::Analytics() {
    auto& services = Get();
    return services.client ? *services.client : services.discarding;
}

// Stored as a bare pointer and not owned, so the client must outlive its installation; null brings
// the discarding one back.
void CloudServices::Install(IAnalyticsClient* client) { Get().client = client; }

void CloudServices::Reset() { Get().state = CloudServicesState::Uninitialized; }

} // namespace Platform
