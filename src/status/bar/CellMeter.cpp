#include "status/bar/CellMeter.h"

#include "platform/scene/Time.h"
#include "status/signals/PlatformServices.h"

void CellMeter::Start() { telephony = TalvoVR::Net::PlatformServices::GetTelephonyManager(); }

void CellMeter::Update() {
    const double now = Platform::Time::UnscaledTime();
    if (!telephony || now - lastUpdateTime < uiUpdateDelay) return;
    icon.Show(telephony->GetCellSignalStrength());
    lastUpdateTime = now;
}

void CellMeter::OnDestroy() {
    if (telephony) telephony->Dispose();
}
