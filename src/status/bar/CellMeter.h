#pragma once

#include "status/bar/SignalMeter.h"
#include "status/signals/ISignalManagers.h"

#include <memory>

// The status bar's cellular icon, five sprites for levels 0 to 4, refreshed every two seconds. It owns its
// telephony service from start to destruction.
class CellMeter : public SignalMeter {
public:
    explicit CellMeter(SignalIcon icon) : SignalMeter(std::move(icon), uiUpdateDelay) {}

    static constexpr float uiUpdateDelay = 2.0f;

protected:
    void Start() override;
    void OnDestroy() override;
    std::optional<int> ReadLevel() override;

private:
    std::unique_ptr<TalvoVR::Net::ITelephonyManager> telephony;
};
