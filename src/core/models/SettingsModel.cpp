#include "core/models/SettingsModel.h"

namespace Vesk::Models {

void SettingsModel::SetMediaHost(std::string_view mediaHost) {
    if (mediaHost.empty()) {
        _homeCollectionUrl.clear();
        return;
    }
    // "https://media.example/" and "https://media.example" name the same host.
    while (mediaHost.ends_with('/')) mediaHost.remove_suffix(1);
    _homeCollectionUrl = std::string(mediaHost) + std::string(HomeCollectionPath);
}

} // namespace Vesk::Models
