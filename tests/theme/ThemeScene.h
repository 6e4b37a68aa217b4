#pragma once

// A scene on a hand-stepped clock whose components are injected from the real root context, which holds the
// shipped themes model and the preferences, as the app's start-up registers them.

#include "core/models/PreferencesModel.h"
#include "framework/context/ModelConfigurator.h"
#include "framework/context/RootContext.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "theme/ThemesModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

inline std::string ShippedThemesText() {
    std::ifstream stream(TV_MODELS_FOLDER "/ThemesModel.json", std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class ThemeScene : public testing::Test {
protected:
    ThemeScene() {
        // The root context lives for the whole process, so it is configured once.
        static const bool configured = (Configure(), true);
        static_cast<void>(configured);
        Preferences().SetTheme(Vesk::Models::ThemeType::Light);
    }

    template <class T> static std::shared_ptr<T> Get() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }
    static Vesk::Models::ThemesModel& Themes() { return *Get<Vesk::Models::ThemesModel>(); }
    static Vesk::Models::PreferencesModel& Preferences() { return *Get<Vesk::Models::PreferencesModel>(); }
    static Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }

    void Frame() {
        clock.Advance(0.125);
        scene.Tick();
    }

    Platform::ManualClock clock;
    Platform::Scene scene{clock};

private:
    static void Configure() {
        Wendle::GetRootContext().WithEventBus().ConfigureModel([](Wendle::Model::ModelConfigurator& models) {
            const std::vector<std::shared_ptr<Wendle::Integration::ScriptableModel>> assets{
                Vesk::Models::ThemesModel::FromJson(ShippedThemesText())};
            models.AddScriptableModels(assets).Add<Vesk::Models::PreferencesModel>();
        });
    }
};
