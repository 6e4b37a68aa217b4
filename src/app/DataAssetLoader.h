#pragma once

#include "app/DataAssetTypes.h"
#include "framework/context/ScriptableModel.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// Reads the data-asset models of the models folder: one file "<type name>.json" for each known kind, in the
// kinds' order. A file that is missing, too large or no such model is an error in the log and its model is
// left out, so that the app still starts (whatever needs that model then reports its missing registration); a
// file of no known kind is a warning. Any thread: it touches nothing but the files.
class DataAssetLoader {
public:
    // Larger files are taken for damage rather than models.
    static constexpr std::uintmax_t MaximumFileBytes = 1 << 20;

    static std::vector<std::shared_ptr<Wendle::Integration::ScriptableModel>> Load(const std::filesystem::path& folder,
                                                                                   const DataAssetTypes& types);
};
