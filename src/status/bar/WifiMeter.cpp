#include "status/bar/WifiMeter.h"

#include "platform/scene/Time.h"
#include "status/signals/PlatformServices.h"

void WifiMeter::Start() { wifi = TalvoVR::Net::PlatformServices::GetWifiManager(); }

void WifiMeter::Update() {
    const double now = Platform::Time::UnscaledTime();
    if (!wifi || now - lastUpdateTime < uiUpdateDelay) return;
    icon.Show(wifi->GetSignalLevel());
    lastUpdateTime = now;
}

void WifiMeter::OnDestroy() {
    if (wifi) wifi->Dispose();
}
