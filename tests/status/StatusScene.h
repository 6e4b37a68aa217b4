#pragma once

#include "FakeDevice.h"

#include "core/models/VolumeModel.h"
#include "framework/context/ModelConfigurator.h"
#include "framework/context/RootContext.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

// A scene on a hand-stepped clock, injected from the real root context with the volume model, over a device
// the test controls. The bridge keeps what it looked up for the process's life, so the device does too.
class StatusScene : public testing::Test {
protected:
    StatusScene() {
        static const bool configured =
            (Wendle::GetRootContext().WithEventBus().ConfigureModel(
                 [](Wendle::Model::ModelConfigurator& models) { models.Add<Vesk::Models::VolumeModel>(); }),
             true);
        static_cast<void>(configured);
    }

    static FakeDevice& Device() {
        static FakeDevice device;
        return device;
    }
    static Vesk::Models::VolumeModel& Volume() {
        return *Wendle::GetRootContext().GetInjector()->Get<Vesk::Models::VolumeModel>();
    }

    // Steps the clock and runs one frame.
    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        scene.Tick();
    }

    Platform::ManualClock clock;
    Platform::Scene scene{clock};
};
