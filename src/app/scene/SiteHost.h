#pragma once

#include <string>

namespace App {

// The app's web site as the launch settings give it, for the scene's links; empty when none is set. Set before
// the scene is built. Main thread.
class SiteHost {
public:
    static void Set(std::string host) { _host = std::move(host); }
    static const std::string& Get() { return _host; }

private:
    static inline std::string _host;
};

} // namespace App
