#pragma once

// The toolkit's drawn scene, with the views' models in the root context (configured once for the process) and
// a cache folder of the test's own for the pictures they load.

#include "TemporaryFolder.h"
#include "TestApplication.h"
#include "UiScene.h"

#include "core/models/CollectionModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/UserInputModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ModelConfigurator.h"
#include "framework/context/RootContext.h"
#include "platform/device/Application.h"

#include <memory>

class ViewScene : public UiScene {
protected:
    ViewScene() {
        static const bool configured = (Configure(), true);
        static_cast<void>(configured);
        Platform::Application::Install(&_application);
    }
    ~ViewScene() override { Platform::Application::Install(nullptr); }
    void SetUp() override {
        UiScene::SetUp();
        scene.Load();
    }

    template <class T> static std::shared_ptr<T> Get() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }
    static Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }

    // Runs frames, handing the workers' results to the main thread, until the condition holds; false when it
    // still does not after the limit, which only a fault reaches.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) Step();
    }

private:
    static void Configure() {
        Wendle::GetRootContext().WithEventBus().ConfigureModel([](Wendle::Model::ModelConfigurator& models) {
            models.Add<Vesk::Models::CollectionModel>()
                .Add<Vesk::Models::PlayerModel>()
                .Add<Vesk::Models::UserViewModel>()
                .Add<Vesk::Models::UserInputModel>();
        });
    }

    TemporaryFolder _cache;
    TestApplication _application{_cache.Path()};
};
