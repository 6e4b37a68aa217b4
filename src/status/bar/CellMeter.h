#pragma once

#include "platform/scene/Component.h"
#include "status/bar/SignalMeter.h"
#include "status/signals/ISignalManagers.h"

#include <memory>

// The status bar's cellular icon, five sprites for levels 0 to 4, refreshed every two seconds of unscaled
// time. It owns its telephony service from start to destruction. Main thread.
class CellMeter : public Platform::Component {
public:
    explicit CellMeter(SignalIcon icon) : icon(std::move(icon)) {}

    static constexpr float uiUpdateDelay = 2.0f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    SignalIcon icon;
    std::unique_ptr<TalvoVR::Net::ITelephonyManager> telephony;
    double lastUpdateTime = 0;
};
