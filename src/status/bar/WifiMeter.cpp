/*
 * Takes a Wi-Fi service at start, feeds its level to the base meter's polling and disposes it at
 * destruction.
 */
#include "status/bar/WifiMeter.h"

#include "status/signals/PlatformServices.h"

void WifiMeter::Start() { wifi = TalvoVR::Net::PlatformServices::GetWifiManager(); }

std::optional<int> WifiMeter::ReadLevel() {
    if (!wifi) return std::nullopt;
    return wifi->GetSignalLevel();
}

void WifiMeter::OnDestroy() {
    if (wifi) wifi->Dispose();
}
