#pragma once

#include "platform/device/IPreferenceStore.h"
#include "platform/net/Analytics.h"

#include <string_view>

namespace Vesk::Analytics {

// The user's answer to the terms of service and the consent pair, as kept in the preference store: the answer
// under "GDPR_Terms" (2: accepted, 1: declined, absent: never answered) and the consent pair as the integers
// "consent.ads" and "consent.analytics" (0 unspecified, 1 granted, 2 denied). The store keeps the pair so that
// the analytics client is told the user's choice before any event of a run. Main thread.
class TermsOfService {
public:
    static constexpr std::string_view TermsKey = "GDPR_Terms";
    static constexpr std::string_view AdsConsentKey = "consent.ads";
    static constexpr std::string_view AnalyticsConsentKey = "consent.analytics";
    static constexpr int Accepted = 2;
    static constexpr int Declined = 1;

    explicit TermsOfService(Platform::IPreferenceStore& store) : _store(store) {}

    bool IsAccepted() const { return _store.GetInt(TermsKey) == Accepted; }
    void SetAnswer(int answer);

    // The pair kept, unspecified where nothing is kept.
    Platform::Consent StoredConsent() const;
    // Keeps the pair and tells the analytics client.
    void SetConsent(Platform::Consent consent);
    // Tells the analytics client the pair kept.
    void ApplyStoredConsent() const;

private:
    Platform::IPreferenceStore& _store;
};

} // namespace Vesk::Analytics
