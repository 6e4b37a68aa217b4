#pragma once

#include "media/EnumName.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Models {

// Where the interface is, and whether the VR-mode player interface is shown. Emits nothing. Main thread only.
class UiModel {
public:
    enum class Location : std::int32_t { Home = 0, Player = 1, None = 2 };

    bool VrUiVisible = false;

    Location CurrentLocation() const { return _currentLocation; }
    void SetLocation(Location location) { _currentLocation = location; }
    void GoBack() { _currentLocation = Location::Home; }

private:
    Location _currentLocation = Location::None;
};

constexpr std::string_view EnumName(UiModel::Location value) {
    switch (value) {
    case UiModel::Location::Home: return "Home";
    case UiModel::Location::Player: return "Player";
    case UiModel::Location::None: return "None";
    }
    return {};
}

} // namespace Vesk::Models
