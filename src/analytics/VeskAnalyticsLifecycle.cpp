/*
 * Drives the consent and session flow of a run. Awake hands the stored consent to the client,
 * Start begins a coroutine that waits for the cloud services, and OnServicesReady then either
 * starts the session or shows the dialog. Both ways meet in ConsentGranted, and OnQuit closes
 * whatever session is running.
 */
#include "analytics/VeskAnalyticsLifecycle.h"

#include "analytics/VeskAnalytics.h"
#include "platform/base/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/Time.h"
#include "platform/scene/Wait.h"

namespace Vesk::Analytics {
namespace {

using Platform::CloudServices;
using Platform::CloudServicesState;
using Platform::ConsentIntent;

// Without an installed application both texts stay absent, so the event carries "null" for them.
AnalyticsSessionInfo SessionInfo(double seconds) {
    AnalyticsSessionInfo info{.sessionSeconds = seconds};
    if (Platform::Application::Installed()) {
        info.appVersion = Platform::Application::Info().Version();
        info.platform = Platform::Application::Info().PlatformName();
    }
    return info;
}

} // namespace

VeskAnalyticsLifecycle::VeskAnalyticsLifecycle(Platform::Ref<TermsOfServiceDialog> dialog,
                                               Platform::IPreferenceStore& store, std::string siteHost)
    : _dialog(std::move(dialog)), _terms(store), _siteHost(std::move(siteHost)) {}

TermsLinks VeskAnalyticsLifecycle::LinksFor(const std::string& siteHost) {
    if (siteHost.empty()) return {};
    // Trailing slashes go first, however many, so that the joined path does not begin with a
    // double slash.
    std::string site = siteHost;
    while (!site.empty() && site.back() == '/') site.pop_back();
    return {site + "/static/terms", site + "/static/privacy"};
}

void VeskAnalyticsLifecycle::Awake() {
    // The user's kept choice reaches the client before any event of this run.
    _terms.ApplyStoredConsent();
}

void VeskAnalyticsLifecycle::Start() {
    Platform::Log::Info("[VeskAnalyticsLifecycle] Terms of service accepted: {}",
                        _terms.IsAccepted() ? "True" : "False");
    StartRoutine(WaitForServicesInitialization());
}

Platform::Task<> VeskAnalyticsLifecycle::WaitForServicesInitialization() {
    if (CloudServices::State() != CloudServicesState::Initialized) {
        const double started = Platform::Time::RealtimeSinceStartup();
        while (CloudServices::State() != CloudServicesState::Initialized) {
            // The loop tests the state before the time, so services found ready after a long frame
            // still count, even past the limit. The limit itself is exclusive: at exactly 10 s one
            // more frame is awaited.
            if (Platform::Time::RealtimeSinceStartup() - started > TimeoutSeconds) {
                Platform::Log::Error("[VeskAnalyticsLifecycle] The cloud services did not initialize within {} s",
                                     TimeoutSeconds);
                co_return;
            }
            co_await Platform::NextFrame();
        }
    }
    OnServicesReady();
}

void VeskAnalyticsLifecycle::OnServicesReady() {
    // Both are required: a stored grant without accepted terms, or accepted terms without a grant,
    // leads to the dialog.
    const bool granted = CloudServices::Analytics().GetConsent().analytics == ConsentIntent::Granted;
    if (granted && _terms.IsAccepted()) {
        ConsentGranted();
        return;
    }
    // Declined or never answered: asked again at this start, as at every start until the terms are accepted.
    AskForConsent();
}

void VeskAnalyticsLifecycle::AskForConsent() {
    TermsOfServiceDialog* dialog = _dialog.Get();
    if (!dialog) {
        Platform::Log::Error("[VeskAnalyticsLifecycle] No terms of service dialog to ask with");
        return;
    }
    // The dialog may close after this component is gone. The weak pointer detects that without
    // keeping the component alive, and it must be checked before anything is reached through this.
    std::weak_ptr<Component> self = weak_from_this();
    dialog->Show(LinksFor(_siteHost), [this, self] {
        if (const auto alive = self.lock(); alive && !alive->IsDestroyed()) ConsentGranted();
    });
}

void VeskAnalyticsLifecycle::ConsentGranted() {
    // The dialog's callback also runs after a refusal, so the stored answer decides here.
    if (!_terms.IsAccepted()) return;
    // Must come before SessionStart: without the grant the start event would be dropped, yet the
    // session would count as started and the event would not be sent again.
    _terms.SetConsent({ConsentIntent::Unspecified, ConsentIntent::Granted});
    VeskAnalytics::SessionEvents::SessionStart(SessionInfo(0));
}

void VeskAnalyticsLifecycle::OnQuit() {
    // The duration is read while the session still runs. Without a session it is 0 and SessionEnd
    // does nothing.
    VeskAnalytics::SessionEvents::SessionEnd(SessionInfo(VeskAnalytics::GetSessionSeconds()));
}

} // namespace Vesk::Analytics
