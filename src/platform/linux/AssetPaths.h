#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

// Finds the program's assets beside its executable, whatever the working folder: "../assets" in a build tree,
// where that is a link to the sources' assets, or "../share/<program>/assets" once installed.
class AssetPaths {
public:
    // The assets for an executable in the given folder; empty when neither place holds a folder.
    static std::filesystem::path Locate(const std::filesystem::path& executableFolder, std::string_view programName);
    // The folder of the running executable, with links resolved; empty when the system does not say.
    static std::filesystem::path ExecutableFolder();
};

} // namespace Platform
