#pragma once

#include "core/models/VolumeModel.h"
#include "framework/context/ControlBehaviour.h"

#include <memory>

namespace Vesk::Services {

// Keeps the app's volume and the device's media volume in step both ways: it polls the device into the model
// every quarter second of scaled time, and writes each change of the model to the device at once, except the
// change its own poll made (no echo). The device stores whole steps, so the poll after a write may snap the
// model to the step the device took. A device that cannot be read leaves the model as it is. Main thread.
class SystemVolumeService : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<SystemVolumeService, ControlBehaviour>& m) {
        m.Field("volumeModel", &SystemVolumeService::volumeModel);
    }

    // Seconds of scaled time between polls.
    static constexpr float SYNC_INTERVAL = 0.25f;
    // A device volume this close to the model's leaves it alone.
    static constexpr float Tolerance = 0.01f;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void SynchronizeWithSystemVolume();
    void OnVolumeChanged();

    std::shared_ptr<Models::VolumeModel> volumeModel;
    // True while a poll moves the model, so that the change is not written back.
    bool isSynchronizing = false;
    double lastSynchronizationTime = 0;
};

} // namespace Vesk::Services
