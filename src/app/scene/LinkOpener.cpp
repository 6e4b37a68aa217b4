/*
 * Passes web addresses to the desktop's default handler through GIO: Open checks the scheme and
 * starts the launch, and Opened finishes it later, logging a failure.
 */
#include "app/scene/LinkOpener.h"

#include "platform/base/Log.h"

#include <gio/gio.h>

namespace App {
namespace {

bool IsWebAddress(const std::string& url) {
    gchar* scheme = g_uri_parse_scheme(url.c_str());
    // Text without a valid scheme gives null here, and so counts as no web address.
    const bool web = scheme && (g_ascii_strcasecmp(scheme, "http") == 0 || g_ascii_strcasecmp(scheme, "https") == 0);
    g_free(scheme);
    return web;
}

void Opened(GObject*, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri_finish(result, &error)) {
        Platform::Log::Warning("[LinkOpener] No browser opened {}: {}", static_cast<const char*>(data),
                               error ? error->message : "unknown error");
        g_clear_error(&error);
    }
    g_free(data);
}

} // namespace

bool LinkOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Platform::Log::Warning("[LinkOpener] Refused to open a link that is not http(s)");
        return false;
    }
    Platform::Log::Info("[LinkOpener] Opening {}", url);
    // The launch ends after Open has returned, so the callback gets its own copy, which Opened
    // frees.
    g_app_info_launch_default_for_uri_async(url.c_str(), nullptr, nullptr, &Opened, g_strdup(url.c_str()));
    return true;
}

} // namespace App
