#pragma once

#include "platform/base/Task.h"
#include "platform/xr/XrLoader.h"

#include <memory>
#include <vector>

namespace Platform {

// Brings the first loader of its list that can run on this device up, and takes it down again. Main thread.
class XrLoaderManager {
public:
    explicit XrLoaderManager(std::vector<std::shared_ptr<XrLoader>> loaders) : _loaders(std::move(loaders)) {}

    // A routine over frames: it returns in a later frame, once the loaders have tried to start. Nothing happens
    // while one is already active.
    Task<> InitializeLoader();
    // True after a successful initialisation, false again after DeinitializeLoader.
    bool IsInitializationComplete() const { return _active != nullptr; }
    // Present while a loader is initialised.
    XrLoader* ActiveLoader() const { return _active.get(); }

    void StartSubsystems();
    void StopSubsystems();
    void DeinitializeLoader();

private:
    std::vector<std::shared_ptr<XrLoader>> _loaders;
    std::shared_ptr<XrLoader> _active;
    bool _running = false;
};

// The app's XR settings: the loader manager, where the platform has XR at all. Main thread.
class XrGeneralSettings {
public:
    explicit XrGeneralSettings(std::unique_ptr<XrLoaderManager> manager) : _manager(std::move(manager)) {}

    // Null where the platform has no XR, or nothing was installed.
    static XrGeneralSettings* Instance() { return _instance; }
    // Not owned: it must outlive its use. Null removes it.
    static void Install(XrGeneralSettings* settings) { _instance = settings; }

    XrLoaderManager* Manager() const { return _manager.get(); }

private:
    static inline XrGeneralSettings* _instance = nullptr;
    std::unique_ptr<XrLoaderManager> _manager;
};

} // namespace Platform
