#pragma once

#include "platform/device/UrlOpener.h"
#include "platform/linux/GLibWorker.h"

namespace Platform {

// Hands web addresses to the desktop's default browser through GIO, which starts it without a shell, on a
// worker, so that nothing waits for it. A desktop has no settings page of the app's own, so that request is only
// logged.
class LinuxUrlOpener final : public IUrlOpener {
public:
    void OpenBrowser(const std::string& url) override;
    void OpenAppSettings() override;

private:
    // The launch's answer comes on a GLib loop, which the main thread does not run.
    GLibWorker _worker;
};

} // namespace Platform
