#pragma once

namespace Vesk::Models {

// Fixed settings of the app.
class SettingsModel {
public:
    // A play link may give the medium's address as a query value without a key.
    bool AllowKeylessValueInDeepLink = true;
};

} // namespace Vesk::Models
