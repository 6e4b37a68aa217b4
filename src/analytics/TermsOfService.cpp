/*
 * Maps the stored integers to consent values and back, and passes them to the analytics client. A
 * new choice is saved before the client hears of it.
 */
#include "analytics/TermsOfService.h"

namespace Vesk::Analytics {
namespace {

// A missing or unexpected number, such as 7, becomes Unspecified, so a damaged entry never counts
// as a grant.
Platform::ConsentIntent ToIntent(int value) {
    switch (value) {
    case 1: return Platform::ConsentIntent::Granted;
    case 2: return Platform::ConsentIntent::Denied;
    default: return Platform::ConsentIntent::Unspecified;
    }
}

} // namespace

void TermsOfService::SetAnswer(int answer) {
    _store.SetInt(TermsKey, answer);
    _store.Save();
}

Platform::Consent TermsOfService::StoredConsent() const {
    return {ToIntent(_store.GetInt(AdsConsentKey)), ToIntent(_store.GetInt(AnalyticsConsentKey))};
}

void TermsOfService::SetConsent(Platform::Consent consent) {
    _store.SetInt(AdsConsentKey, static_cast<int>(consent.ads));
    _store.SetInt(AnalyticsConsentKey, static_cast<int>(consent.analytics));
    _store.Save();
    Platform::CloudServices::Analytics().SetConsent(consent);
}

void TermsOfService::ApplyStoredConsent() const { Platform::CloudServices::Analytics().SetConsent(StoredConsent()); }

} // namespace Vesk::Analytics
