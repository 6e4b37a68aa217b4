/*
 * Sets the radar's active state from the current display type, on enable and at each later change
 * of type.
 */
#include "views/vr/DirectionRadarVisibility.h"

namespace Vesk::App::View::Vr {

void DirectionRadarVisibility::OnEnable() {
    // Changes made while disabled were not heard, so the state is read afresh.
    Refresh();
    On<Vesk::Models::DisplayModel::DisplayTypeChanged>(&DirectionRadarVisibility::Refresh);
}

void DirectionRadarVisibility::OnDisable() {
    Off<Vesk::Models::DisplayModel::DisplayTypeChanged>(&DirectionRadarVisibility::Refresh);
}

void DirectionRadarVisibility::Refresh() {
    const DisplayType type = displayModel->CurrentDisplayType();
    if (auto* radar = radarObject.Get()) radar->SetActive(type == DisplayType::D180 || type == DisplayType::D360);
}

} // namespace Vesk::App::View::Vr
