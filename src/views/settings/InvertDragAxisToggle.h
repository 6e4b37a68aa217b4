#pragma once

#include "core/models/PreferencesModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Toggle.h"

#include <cstdint>
#include <memory>

enum class DragAxis : std::int32_t { X = 0, Y = 1 };

// The switch that inverts dragging the view along one axis. While enabled it shows the preference, also when it
// changes elsewhere, and sets it when flipped; the echo of showing it writes back the value held, which changes
// nothing. The scene binds OnToggle to the toggle's value changes. Main thread.
class InvertDragAxisToggle : public Wendle::Integration::ControlBehaviour {
public:
    InvertDragAxisToggle(Platform::Ref<Platform::Toggle> toggle, DragAxis axis)
        : toggle(std::move(toggle)), axis(axis) {}

    static void Injections(Wendle::DI::Members<InvertDragAxisToggle, ControlBehaviour>& m) {
        m.Field("preferences", &InvertDragAxisToggle::preferences);
    }

    void OnToggle(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Platform::Ref<Platform::Toggle> toggle;
    DragAxis axis;
    std::shared_ptr<Vesk::Models::PreferencesModel> preferences;
};
