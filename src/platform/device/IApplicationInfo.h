#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// What the program is, as the app tells the platform at start-up.
struct ApplicationIdentity {
    std::string productName; // shown to people, e.g. in titles
    std::string programName; // the executable's name and the name of the app's folders
    std::string version;     // e.g. "0.1.0"
};

enum class BuildKind { Debug, Release };

// Facts about the running application and the folders it may use. Paths are absolute. Main thread only.
class IApplicationInfo {
public:
    virtual ~IApplicationInfo() = default;

    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;
    // The system the app runs on, e.g. "Linux".
    virtual std::string PlatformName() const = 0;
    virtual BuildKind Build() const = 0;

    // Files the system may delete when space runs short; created when asked for.
    virtual std::filesystem::path TemporaryCachePath() const = 0;
    // Files that stay until the app is removed; created when asked for.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    // Where the user's preferences and settings live; not created here, since reading needs no folder.
    virtual std::filesystem::path ConfigurationPath() const = 0;
    // The app's read-only assets; empty when they cannot be found.
    virtual std::filesystem::path AssetsPath() const = 0;
};

} // namespace Platform
