/*
 * Starts each launch on the GLib worker and logs a failure when the answer comes back, while the
 * request for a settings page goes no further than the log.
 */
#include "platform/linux/LinuxUrlOpener.h"

#include "platform/base/Log.h"
#include "platform/net/Uri.h"

#include <gio/gio.h>

#include <memory>

namespace Platform {

void LinuxUrlOpener::OpenBrowser(const std::string& url) {
    _worker.Invoke([url] {
        g_app_info_launch_default_for_uri_async(
            url.c_str(), nullptr, nullptr,
            [](GObject*, GAsyncResult* result, gpointer data) {
                // Owning the copied address from the first line frees it whether the launch worked
                // or not; until here only the pending launch held it.
                std::unique_ptr<std::string> address(static_cast<std::string*>(data));
                GError* error = nullptr;
                if (!g_app_info_launch_default_for_uri_finish(result, &error)) {
                    Log::Warning("[LinuxUrlOpener] {} could not be opened: {}", Uri::ForLog(*address),
                                 error ? error->message : "no reason given");
                    g_clear_error(&error);
                }
            },
            new std::string(url)); // NOLINT(cppcoreguidelines-owning-memory): taken back by the callback
    });
}

void LinuxUrlOpener::OpenAppSettings() { Log::Info("[LinuxUrlOpener] This desktop has no settings page for the app"); }

} // namespace Platform
