#pragma once

#include "platform/device/Application.h"
#include "platform/device/IApplicationInfo.h"

#include <filesystem>
#include <string>

// Installs, until the scope ends, application facts whose assets are those of the given folder; the other
// folders are not to be used.
class AssetsApplication final : public Platform::IApplicationInfo {
public:
    explicit AssetsApplication(std::filesystem::path assets) : _assets(std::move(assets)) {
        Platform::Application::Install(this);
    }
    ~AssetsApplication() override { Platform::Application::Install(nullptr); }
    AssetsApplication(const AssetsApplication&) = delete;
    AssetsApplication& operator=(const AssetsApplication&) = delete;

    std::string ProductName() const override { return "Talvo Vesk"; }
    std::string Version() const override { return "0.1.0"; }
    std::string PlatformName() const override { return "Linux"; }
    Platform::BuildKind Build() const override { return Platform::BuildKind::Debug; }
    std::filesystem::path TemporaryCachePath() const override { return {}; }
    std::filesystem::path PersistentDataPath() const override { return {}; }
    std::filesystem::path ConfigurationPath() const override { return {}; }
    std::filesystem::path AssetsPath() const override { return _assets; }

private:
    std::filesystem::path _assets;
};
