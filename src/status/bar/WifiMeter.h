#pragma once

#include "status/bar/SignalMeter.h"
#include "status/signals/ISignalManagers.h"

#include <memory>

// The status bar's Wi-Fi icon, four sprites for levels 0 to 3, refreshed every half second. It owns its Wi-Fi
// service from start to destruction.
class WifiMeter : public SignalMeter {
public:
    explicit WifiMeter(SignalIcon icon) : SignalMeter(std::move(icon), uiUpdateDelay) {}

    static constexpr float uiUpdateDelay = 0.5f;

protected:
    void Start() override;
    void OnDestroy() override;
    std::optional<int> ReadLevel() override;

private:
    std::unique_ptr<TalvoVR::Net::IWifiManager> wifi;
};
