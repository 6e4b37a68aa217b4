/*
 * Turns the files of one folder into models in two passes. Load first goes through the known
 * types, has ReadFile fetch each one's text and hands it to that type's reader; WarnOfUnknownFiles
 * then walks the folder for JSON files that no type claims. Skipped types leave no gap in the
 * result, so a position in it need not match the position in Entries().
 */
#include "app/DataAssetLoader.h"

#include "platform/base/JsonError.h"
#include "platform/base/Log.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace Log = Platform::Log;
using Wendle::Integration::ScriptableModel;

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file, const std::string& typeName) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        Log::Error("[DataAssetLoader] Cannot read {}: {}; {} is not registered", file.string(), error.message(),
                   typeName);
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is not loaded into memory; exactly 1,048,576
    // bytes still passes.
    if (size > DataAssetLoader::MaximumFileBytes) {
        Log::Error("[DataAssetLoader] {} is larger than {} bytes; {} is not registered", file.string(),
                   DataAssetLoader::MaximumFileBytes, typeName);
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // Fails when the file could not be opened. An empty file passes, because inserting no
    // characters marks only the output stream as failed, and its empty text goes on to the reader.
    if (!stream) {
        Log::Error("[DataAssetLoader] Cannot read {}; {} is not registered", file.string(), typeName);
        return std::nullopt;
    }
    return text.str();
}

void WarnOfUnknownFiles(const std::filesystem::path& folder, const DataAssetTypes& types) {
    std::error_code error;
    // A folder that cannot be opened gives the end iterator, so the loop does not run.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const auto& path = item.path();
        if (path.extension() == ".json" && !types.Knows(path.stem().string()))
            Log::Warning("[DataAssetLoader] {} is of no known model type; left out", path.string());
    }
}

} // namespace

std::vector<std::shared_ptr<ScriptableModel>> DataAssetLoader::Load(const std::filesystem::path& folder,
                                                                    const DataAssetTypes& types) {
    std::vector<std::shared_ptr<ScriptableModel>> models;
    if (folder.empty()) {
        Log::Error("[DataAssetLoader] The app's assets were not found; no data-asset model is registered");
        return models;
    }
    for (const auto& type : types.Entries()) {
        const auto file = folder / (type.name + ".json");
        const auto text = ReadFile(file, type.name);
        if (!text) continue;
        // Caught per type, so one broken file does not keep the next from loading.
        try {
            models.push_back(type.read(*text));
        } catch (const Platform::JsonError& failure) {
            Log::Error("[DataAssetLoader] {} is broken: {}; {} is not registered", file.string(), failure.what(),
                       type.name);
        }
    }
    WarnOfUnknownFiles(folder, types);
    return models;
}
