/*
 * Gives UI tests one configured root context for the whole process and the helpers to reach it.
 * The first SetUp registers the models, the command mappings and the injected view; later ones
 * reuse them, so a value one test leaves in a model is seen by the next unless it is reset.
 */
#pragma once

// A drawn UI scene with input whose components are injected from the real root context, holding the models and
// the display commands as the app's start-up registers them.

#include "EventScene.h"

#include "core/commands/SetDisplayStereoPackingCmd.h"
#include "core/commands/SetDisplayTypeCmd.h"
#include "core/commands/ToggleGyroModeCmd.h"
#include "core/events/DisplayEvents.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/PreferencesModel.h"
#include "core/models/UserViewModel.h"
#include "core/models/VolumeModel.h"
#include "framework/context/CommandHub.h"
#include "framework/context/ComponentConfigurator.h"
#include "framework/context/ModelConfigurator.h"
#include "framework/context/RootContext.h"
#include "views/settings/VolumeView.h"

#include <memory>

class ViewsScene : public EventScene {
protected:
    void SetUp() override {
        // The comma expression turns the void call into a value for the static, whose
        // initialisation runs once however many tests call SetUp.
        static const bool configured = (Configure(), true);
        static_cast<void>(configured);
        EventScene::SetUp();
    }

    template <class T> static std::shared_ptr<T> Get() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }
    static Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }

    // Runs frames for that many seconds of the 60 Hz clock.
    void StepSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, as the cast alone would cut off; 0.25 s gives 15
        // frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) Step();
    }

private:
    static void Configure() {
        using namespace Vesk;
        Wendle::GetRootContext()
            .WithEventBus()
            .WithCommandHub()
            .ConfigureModel([](Wendle::Model::ModelConfigurator& models) {
                models.Add<Models::PreferencesModel>()
                    .Add<Models::DisplayModel>()
                    .Add<Models::PlayerModel>()
                    .Add<Models::UserViewModel>()
                    .Add<Models::VolumeModel>();
            })
            .ConfigureCommands([](Wendle::CommandHub& hub) {
                // Each pair names an event and the command that carries it out; a view's request
                // takes effect through this mapping.
                hub.Map<Events::SelectDisplayType, Commands::SetDisplayTypeCmd>()
                    .Map<Events::SelectStereoPacking, Commands::SetDisplayStereoPackingCmd>()
                    .Map<Events::ToggleGyroMode, Commands::ToggleGyroModeCmd>();
            })
            .ConfigureView(
                [](Wendle::Integration::ComponentConfigurator& views) { views.AddView<Views::Player::VolumeView>(); });
    }
};
