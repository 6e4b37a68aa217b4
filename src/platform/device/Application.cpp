/*
 * Keeps one process-wide pointer to the application's information, which Install replaces and Info
 * dereferences, throwing while it is null.
 */
#include "platform/device/Application.h"

#include <stdexcept>

namespace Platform {
namespace {

const IApplicationInfo* installed = nullptr;

} // namespace

const IApplicationInfo& Application::Info() {
    if (!installed) throw std::logic_error("No application information is installed");
    return *installed;
}

bool Application::Installed() { return installed != nullptr; }

void Application::Install(const IApplicationInfo* info) { installed = info; }

} // namespace Platform
