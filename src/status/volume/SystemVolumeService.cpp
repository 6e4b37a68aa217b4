/*
 * Passes volume between model and device. A poll raises isSynchronizing around its change to the
 * model, and OnVolumeChanged writes to the device only while that flag is down.
 */
#include "status/volume/SystemVolumeService.h"

#include "platform/scene/Time.h"
#include "status/volume/SystemVolumeAPI.h"

#include <cmath>

namespace Vesk::Services {

void SystemVolumeService::OnCreated() {
    ControlBehaviour::OnCreated();
    // Runs before the subscription, so the first reading does not call OnVolumeChanged.
    SynchronizeWithSystemVolume();
    On<Models::VolumeChanged>(&SystemVolumeService::OnVolumeChanged);
}

void SystemVolumeService::Update() {
    if (Platform::Time::ScaledTime() - lastSynchronizationTime <= SYNC_INTERVAL) return;
    SynchronizeWithSystemVolume();
    lastSynchronizationTime = Platform::Time::ScaledTime();
}

void SystemVolumeService::SynchronizeWithSystemVolume() {
    isSynchronizing = true;
    const auto volume = SystemVolumeAPI::GetVolume();
    // With the model at 0.50, a reading of 0.505 is ignored and one of 0.52 is taken over.
    if (volume && std::abs(*volume - volumeModel->Volume()) > Tolerance) volumeModel->SetVolume(*volume);
    isSynchronizing = false;
}

void SystemVolumeService::OnVolumeChanged() {
    if (!isSynchronizing) SystemVolumeAPI::SetVolume(volumeModel->Volume(), false);
}

} // namespace Vesk::Services
