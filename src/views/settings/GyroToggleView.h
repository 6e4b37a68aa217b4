#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "views/widgets/TouchButton.h"

#include <memory>

namespace Vesk::Views {

// The gyroscope button: a click asks to switch the gyroscope, and the button is marked while it is on. The
// model emits nothing, so the mark is compared each frame. Main thread.
class GyroToggleView : public Wendle::Integration::ControlBehaviour {
public:
    explicit GyroToggleView(Platform::Ref<UI::TouchButton> button) : button(std::move(button)) {}

    static void Injections(Wendle::DI::Members<GyroToggleView, ControlBehaviour>& m) {
        m.Field("userViewModel", &GyroToggleView::userViewModel);
    }

    // Bound to the button's click.
    void OnClick();

protected:
    void Update() override;

private:
    Platform::Ref<UI::TouchButton> button;
    std::shared_ptr<Models::UserViewModel> userViewModel;
    bool lastViewMode = false;
};

} // namespace Vesk::Views
