#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One address's copy in the download cache: the data file and, beside it under the same name followed by
// ".cache", the sidecar that holds the copy's validators. Only both together are a copy.
//
// A write never leaves a pair that does not belong together, even when the process is killed half-way: the
// old sidecar goes first, then the data file and last the new sidecar are each replaced by rename. Whatever
// the moment of the kill, the folder holds the old pair, a data file without sidecar (no copy), or the new
// pair. Main thread; blocking, on files of a thumbnail's size.
class CacheFilePair {
public:
    static constexpr std::string_view SidecarExtension = ".cache";

    explicit CacheFilePair(std::filesystem::path dataFile);

    const std::filesystem::path& DataFile() const { return _dataFile; }
    std::filesystem::path SidecarFile() const;

    // Both files are there.
    bool Exists() const;
    // The whole data file; nothing when it is missing, unreadable or larger than `maxBytes`.
    std::optional<std::vector<std::uint8_t>> ReadData(std::size_t maxBytes) const;
    // The sidecar's text; nothing when it is missing, unreadable or implausibly large.
    std::optional<std::string> ReadSidecar() const;
    // Replaces the pair. Throws std::filesystem::filesystem_error; after a failure the pair is either gone or
    // still the old one.
    void Write(std::span<const std::uint8_t> data, std::string_view sidecar) const;
    // Takes the pair away, the sidecar first, so that a failure half-way leaves no copy. Failures are ignored.
    void Remove() const;

private:
    std::filesystem::path _dataFile;
};
