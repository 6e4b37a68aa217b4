#pragma once

#include "platform/device/IApplicationInfo.h"

namespace Platform {

// The application's facts on a Linux system. Its folders follow the XDG base directories, read from the
// environment at each call: $XDG_CACHE_HOME, $XDG_DATA_HOME and $XDG_CONFIG_HOME, each with the program's name
// appended, or ~/.cache, ~/.local/share and ~/.config when a variable is unset or not an absolute path.
class LinuxApplicationInfo final : public IApplicationInfo {
public:
    explicit LinuxApplicationInfo(ApplicationIdentity identity) : _identity(std::move(identity)) {}

    std::string ProductName() const override { return _identity.productName; }
    std::string Version() const override { return _identity.version; }
    std::string PlatformName() const override { return "Linux"; }
    BuildKind Build() const override;

    std::filesystem::path TemporaryCachePath() const override;
    std::filesystem::path PersistentDataPath() const override;
    std::filesystem::path ConfigurationPath() const override;
    std::filesystem::path AssetsPath() const override;

private:
    enum class Creation { Create, Leave };
    std::filesystem::path AppFolder(const char* variable, std::string_view fallbackUnderHome, Creation creation) const;

    ApplicationIdentity _identity;
};

} // namespace Platform
