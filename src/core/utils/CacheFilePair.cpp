/*
 * Reads, replaces and removes a data file and its sidecar in an order that lets the sidecar vouch
 * for the data. Reads share one size-limited helper that reports failure as nothing, whereas a
 * failed write throws, so the caller learns that the new copy was not stored. The object keeps
 * only a path and asks the disk on each call.
 */
#include "core/utils/CacheFilePair.h"

#include "platform/base/AtomicFile.h"

#include <fstream>
#include <iterator>

namespace {

// A sidecar holds three header values; anything this large is not one of ours.
constexpr std::size_t MaxSidecarBytes = std::size_t{64} * 1024;

// The size is checked before the buffer is allocated, so an oversized file costs no memory. An
// empty file gives an empty string, not nothing.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    stream.read(content.data(), static_cast<std::streamsize>(content.size()));
    // A file that shrank meanwhile is not the copy that was measured.
    if (stream.gcount() != static_cast<std::streamsize>(content.size())) return std::nullopt;
    return content;
}

} // namespace

CacheFilePair::CacheFilePair(std::filesystem::path dataFile) : _dataFile(std::move(dataFile)) {}

std::filesystem::path CacheFilePair::SidecarFile() const {
    std::filesystem::path sidecar = _dataFile;
    // Appends to the whole name and replaces no extension: "abc" becomes "abc.cache".
    sidecar += std::string(SidecarExtension);
    return sidecar;
}

bool CacheFilePair::Exists() const {
    std::error_code error;
    return std::filesystem::is_regular_file(_dataFile, error) && std::filesystem::is_regular_file(SidecarFile(), error);
}

std::optional<std::vector<std::uint8_t>> CacheFilePair::ReadData(std::size_t maxBytes) const {
    auto content = ReadWhole(_dataFile, maxBytes);
    if (!content) return std::nullopt;
    return std::vector<std::uint8_t>(content->begin(), content->end());
}

std::optional<std::string> CacheFilePair::ReadSidecar() const { return ReadWhole(SidecarFile(), MaxSidecarBytes); }

void CacheFilePair::Write(std::span<const std::uint8_t> data, std::string_view sidecar) const {
    std::error_code error;
    // A sidecar that does not exist is no error here, so a first write passes.
    std::filesystem::remove(SidecarFile(), error);
    if (error) throw std::filesystem::filesystem_error("Cannot remove the old sidecar", SidecarFile(), error);
    // A fresh file's last-write time is the moment of writing, which the cache's clean-up goes by.
    Platform::AtomicFile::Replace(_dataFile, data);
    // Only this step makes the pair count; if it throws, the data file stays without a sidecar and
    // Exists answers false.
    Platform::AtomicFile::Replace(SidecarFile(), sidecar);
}

void CacheFilePair::Remove() const {
    std::error_code ignored;
    std::filesystem::remove(SidecarFile(), ignored);
    std::filesystem::remove(_dataFile, ignored);
}
