/*
 * Takes a telephony service at start, feeds its level to the base meter's polling and disposes it
 * at destruction.
 */
#include "status/bar/CellMeter.h"

#include "status/signals/PlatformServices.h"

void CellMeter::Start() { telephony = TalvoVR::Net::PlatformServices::GetTelephonyManager(); }

std::optional<int> CellMeter::ReadLevel() {
    if (!telephony) return std::nullopt;
    return telephony->GetCellSignalStrength();
}

void CellMeter::OnDestroy() {
    if (telephony) telephony->Dispose();
}
