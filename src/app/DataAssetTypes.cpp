/*
 * Finds a name by an exact, case-sensitive scan of the entries, and builds the app's own list
 * through Add.
 */
#include "app/DataAssetTypes.h"

#include "theme/ThemesModel.h"

#include <algorithm>

bool DataAssetTypes::Knows(std::string_view name) const {
    return std::ranges::any_of(_entries, [name](const Entry& entry) { return entry.name == name; });
}

DataAssetTypes DataAssetTypes::App() {
    DataAssetTypes types;
    types.Add<Vesk::Models::ThemesModel>("ThemesModel");
    return types;
}
