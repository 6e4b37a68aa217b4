#include "core/services/DeepLinkService.h"

#include "core/events/DeepLinkReceived.h"
#include "core/utils/SafeText.h"
#include "platform/base/Log.h"

#include <memory>

namespace Vesk::Services {

void DeepLinkService::SimulateDeepLink(const std::string& url) {
    Log("Simulating deeplink: " + Vesk::Utils::SafeText::Of(url));
    OnDeepLink(url);
}

// The first frame's per-frame hook, not the start hook: all start hooks of the first scene have run by then, so
// whoever answers a link (the screen that shows its message, the VR switch, the feed service) is listening,
// and a link that asks for a collection does so before the start-up request for the home feed.
void DeepLinkService::Update() {
    if (_linksOpened) return;
    _linksOpened = true;
    OpenLinks();
}

void DeepLinkService::OpenLinks() {
    if (const std::string& launchUrl = _links.LaunchUrl(); !launchUrl.empty()) {
        Log("App start with deeplink: " + Vesk::Utils::SafeText::Of(launchUrl));
        OnDeepLink(launchUrl);
    }
    // Never removed; a link that arrives once this component is gone is dropped.
    _links.Subscribe(std::weak_ptr<const void>(weak_from_this()), [this](const std::string& url) {
        if (!IsDestroyed()) OnDeepLink(url);
    });
}

void DeepLinkService::OnDeepLink(const std::string& url) {
    Log("OnDeepLink: " + Vesk::Utils::SafeText::Of(url));
    Emit(DeepLinkReceived(url));
}

void DeepLinkService::Log(std::string_view message) { Platform::Log::Info("[DeepLinkService] {}", message); }

} // namespace Vesk::Services
