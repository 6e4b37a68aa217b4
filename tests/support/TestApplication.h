#pragma once

#include "platform/device/IApplicationInfo.h"

#include <filesystem>
#include <string>

// Application facts for tests: Talvo Vesk 0.1.0 on Linux, of the given build, whose cache, data and configuration
// are all the one folder given (none by default) and whose assets are another (none by default).
class TestApplication final : public Platform::IApplicationInfo {
public:
    explicit TestApplication(std::filesystem::path folder = {}, std::filesystem::path assets = {},
                             Platform::BuildKind build = Platform::BuildKind::Debug)
        : _folder(std::move(folder)), _assets(std::move(assets)), _build(build) {}

    std::string ProductName() const override { return "Talvo Vesk"; }
    std::string Version() const override { return "0.1.0"; }
    std::string PlatformName() const override { return "Linux"; }
    Platform::BuildKind Build() const override { return _build; }
    std::filesystem::path TemporaryCachePath() const override { return _folder; }
    std::filesystem::path PersistentDataPath() const override { return _folder; }
    std::filesystem::path ConfigurationPath() const override { return _folder; }
    std::filesystem::path AssetsPath() const override { return _assets; }

private:
    std::filesystem::path _folder;
    std::filesystem::path _assets;
    Platform::BuildKind _build;
};
