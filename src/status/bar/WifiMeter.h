#pragma once

#include "platform/scene/Component.h"
#include "status/bar/SignalMeter.h"
#include "status/signals/ISignalManagers.h"

#include <memory>

// The status bar's Wi-Fi icon, refreshed every half second of unscaled time. A failed query ends the step
// before its time is kept, so the next frame asks again. It owns its Wi-Fi service from start to destruction.
// Main thread.
class WifiMeter : public Platform::Component {
public:
    explicit WifiMeter(SignalIcon icon) : icon(std::move(icon)) {}

    static constexpr float uiUpdateDelay = 0.5f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    SignalIcon icon;
    std::unique_ptr<TalvoVR::Net::IWifiManager> wifi;
    double lastUpdateTime = 0;
};
