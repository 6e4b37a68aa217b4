#pragma once

#include <string>
#include <string_view>

namespace Vesk::Models {

// Fixed settings of the app.
class SettingsModel {
public:
    // The path of the home feed document on the media host.
    static constexpr std::string_view HomeCollectionPath = "/feed_v1.5.json";

    // A play link may give the medium's address as a query value without a key.
    bool AllowKeylessValueInDeepLink = true;

    // The address of the home feed document: the media host with HomeCollectionPath behind it. Empty while no
    // media host is set, and then no home feed is loaded.
    const std::string& HomeCollectionUrl() const { return _homeCollectionUrl; }

    // Set once at start-up from the launch settings: an http or https URL, or empty for none. A host given with
    // a path of its own keeps it, so that the feed can live in a folder of the server.
    void SetMediaHost(std::string_view mediaHost);

private:
    std::string _homeCollectionUrl;
};

} // namespace Vesk::Models
