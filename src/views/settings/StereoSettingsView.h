#pragma once

#include "core/models/DisplayModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "views/widgets/VrButtonView.h"

#include <memory>
#include <vector>

namespace Vesk::Views {

// Stereo viewing on or off: option 0 is mono, option 1 stereo. A click changes the display model at once; the
// mark follows the model from creation on, also while hidden, and shows the current choice from the start.
// Main thread.
class StereoSettingsView : public Wendle::Integration::ControlBehaviour {
public:
    explicit StereoSettingsView(std::vector<Platform::Ref<UI::VrButtonView>> optionButtons)
        : _optionButtons(std::move(optionButtons)) {}

    static void Injections(Wendle::DI::Members<StereoSettingsView, ControlBehaviour>& m) {
        m.Field("_displayModel", &StereoSettingsView::_displayModel);
    }

protected:
    void OnCreated() override;
    void Start() override;

private:
    void Refresh();

    std::shared_ptr<Models::DisplayModel> _displayModel;
    std::vector<Platform::Ref<UI::VrButtonView>> _optionButtons;
};

} // namespace Vesk::Views
