#pragma once

// A scene on a hand-stepped clock whose components are injected from the real root context, with the display
// models registered as the app's start-up registers them.

#include "core/models/CameraModel.h"
#include "core/models/DisplayModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ModelConfigurator.h"
#include "framework/context/RootContext.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

class DisplayScene : public testing::Test {
protected:
    DisplayScene() {
        // The root context lives for the whole process, so it is configured once.
        static const bool configured = (Configure(), true);
        static_cast<void>(configured);
    }

    template <class T> static std::shared_ptr<T> Get() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }
    static Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }

    void Frame() {
        clock.Advance(1.0 / 60);
        scene.Tick();
    }

    Platform::ManualClock clock;
    Platform::Scene scene{clock};

private:
    static void Configure() {
        Wendle::GetRootContext().WithEventBus().ConfigureModel([](Wendle::Model::ModelConfigurator& models) {
            models.Add<Vesk::Models::CameraModel>()
                .Add<Vesk::Models::DisplayModel>()
                .Add<Vesk::Models::UserViewModel>();
        });
    }
};
