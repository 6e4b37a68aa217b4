#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/device/DeepLinks.h"

#include <string>
#include <string_view>

namespace Vesk::Services {

// The app's one entry for links that open it: the link it was launched with and every link that reaches it
// while it runs. Each goes on, unchanged and uninterpreted, as DeepLinkReceived, whose command runs inside the
// emission. Log lines show the links without user names and passwords. Lives as long as the app. Main thread.
class DeepLinkService : public Wendle::Integration::ControlBehaviour {
public:
    // The links must outlive the service.
    explicit DeepLinkService(Platform::DeepLinks& links) : _links(links) {}

    // For trying a link by hand: handled as if the platform had delivered it.
    void SimulateDeepLink(const std::string& url);

protected:
    void Update() override;

private:
    // Emits the launch link, then takes the links delivered from then on, so that they follow it in order.
    void OpenLinks();
    void OnDeepLink(const std::string& url);
    static void Log(std::string_view message);

    Platform::DeepLinks& _links;
    bool _linksOpened = false;
};

} // namespace Vesk::Services
