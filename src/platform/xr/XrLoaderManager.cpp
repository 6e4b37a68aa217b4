#include "platform/xr/XrLoaderManager.h"

#include "platform/base/Log.h"
#include "platform/scene/Wait.h"

namespace Platform {

Task<> XrLoaderManager::InitializeLoader() {
    if (_active) co_return;
    // A loader brings up its display in a frame of its own, as it would on a device whose runtime takes time.
    co_await NextFrame();
    for (const auto& loader : _loaders) {
        if (_active) co_return;
        if (loader->Initialize()) {
            Log::Info("[XrLoaderManager] {} initialised", loader->Name());
            _active = loader;
            co_return;
        }
        Log::Info("[XrLoaderManager] {} cannot run here", loader->Name());
    }
}

void XrLoaderManager::StartSubsystems() {
    if (!_active || _running) return;
    _active->Start();
    _running = true;
}

void XrLoaderManager::StopSubsystems() {
    if (!_active || !_running) return;
    _active->Stop();
    _running = false;
}

void XrLoaderManager::DeinitializeLoader() {
    if (!_active) return;
    StopSubsystems();
    _active->Deinitialize();
    _active.reset();
}

} // namespace Platform
