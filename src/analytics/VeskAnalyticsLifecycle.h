#pragma once

#include "analytics/TermsOfService.h"
#include "analytics/TermsOfServiceDialog.h"
#include "platform/base/Task.h"
#include "platform/device/IPreferenceStore.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Vesk::Analytics {

// Brackets one analytics session a run: once the cloud services are up it makes sure the user has answered the
// terms of service, grants analytics when they were accepted and starts the session; as the app quits it ends
// the session and uploads its events. Without the services within TimeoutSeconds of its start, or without an
// acceptance, the run goes on without analytics. A user who declined is asked again at the next start. Main thread.
class VeskAnalyticsLifecycle : public Platform::Component {
public:
    // Seconds of real time.
    static constexpr double TimeoutSeconds = 10;

    // `siteHost` is the app's web site, an http(s) URL without a trailing slash, or empty for none; the store
    // and the dialog must outlive the component.
    VeskAnalyticsLifecycle(Platform::Ref<TermsOfServiceDialog> dialog, Platform::IPreferenceStore& store,
                           std::string siteHost);

    // The dialog's links: the site's "/static/terms" and "/static/privacy", or none without a site.
    static TermsLinks LinksFor(const std::string& siteHost);

protected:
    void Awake() override;
    void Start() override;
    void OnQuit() override;

private:
    Platform::Task<> WaitForServicesInitialization();
    void OnServicesReady();
    void AskForConsent();
    void ConsentGranted();

    Platform::Ref<TermsOfServiceDialog> _dialog;
    TermsOfService _terms;
    std::string _siteHost;
};

} // namespace Vesk::Analytics
