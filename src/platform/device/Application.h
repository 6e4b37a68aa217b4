#pragma once

#include "platform/device/IApplicationInfo.h"

namespace Platform {

// The facts about the running application, as the program installed them at start-up, for code that has no
// other way to them (such as the download cache's folder). Main thread only.
class Application {
public:
    // Throws std::logic_error when nothing is installed: a folder made up here would only hide that mistake.
    static const IApplicationInfo& Info();
    static bool Installed();
    // Not owned: it must outlive its use. Null removes it.
    static void Install(const IApplicationInfo* info);
};

} // namespace Platform
