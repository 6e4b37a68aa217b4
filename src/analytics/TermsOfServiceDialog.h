#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace Vesk::Analytics {

// The addresses of the terms of service and the privacy policy; either may be empty when the app has no web
// site set, and the dialog then offers no link to it.
struct TermsLinks {
    std::string termsUrl;
    std::string privacyUrl;
};

// The dialog that asks the user to accept the terms of service and the use of analytics. It records the answer
// itself (see TermsOfService) before it runs the callback of Show, once, as it closes. Main thread.
class TermsOfServiceDialog : public Platform::Component {
public:
    virtual void Show(TermsLinks links, std::function<void()> onClosed) = 0;
};

} // namespace Vesk::Analytics
