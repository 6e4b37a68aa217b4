#pragma once

#include "core/models/PreferencesModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Toggle.h"

#include <memory>

// The settings switch of the dark theme: it shows whether the preference is Dark, while enabled also when the
// preference changes elsewhere, and sets the preference when the user flips it. The scene binds OnToggle to the
// toggle's value changes. Main thread.
class NightModeToggle : public Wendle::Integration::ControlBehaviour {
public:
    explicit NightModeToggle(Platform::Ref<Platform::Toggle> toggle) : toggle(std::move(toggle)) {}

    static void Injections(Wendle::DI::Members<NightModeToggle, ControlBehaviour>& m) {
        m.Field("preferences", &NightModeToggle::preferences);
    }

    // On: the dark theme; off: the light one. The change that showing the preference causes comes back here
    // with the value already held, which changes nothing.
    void OnToggle(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView();

    Platform::Ref<Platform::Toggle> toggle;
    std::shared_ptr<Vesk::Models::PreferencesModel> preferences;
};
