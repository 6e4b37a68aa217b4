#pragma once

#include "core/models/DisplayModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "views/widgets/TouchButton.h"

#include <memory>

namespace Vesk::Views {

// The choice of the display surface: flat, curved (optional), 180° or 360°. It marks the current type, also
// while hidden, and asks for another with SelectDisplayType; the mark moves once the model has changed.
// Main thread.
class DisplaySettingsView : public Wendle::Integration::ControlBehaviour {
public:
    struct Options {
        Platform::Ref<UI::TouchButton> flat;
        Platform::Ref<UI::TouchButton> curved; // optional
        Platform::Ref<UI::TouchButton> vr180;
        Platform::Ref<UI::TouchButton> vr360;
    };

    explicit DisplaySettingsView(Options options)
        : _flatOption(std::move(options.flat)), _curvedOption(std::move(options.curved)),
          _vr180Option(std::move(options.vr180)), _vr360Option(std::move(options.vr360)) {}

    static void Injections(Wendle::DI::Members<DisplaySettingsView, ControlBehaviour>& m) {
        m.Field("_displayModel", &DisplaySettingsView::_displayModel);
    }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Refresh();
    void Wire(const Platform::Ref<UI::TouchButton>& option, DisplayType type);

    Platform::Ref<UI::TouchButton> _flatOption;
    Platform::Ref<UI::TouchButton> _curvedOption;
    Platform::Ref<UI::TouchButton> _vr180Option;
    Platform::Ref<UI::TouchButton> _vr360Option;
    std::shared_ptr<Models::DisplayModel> _displayModel;
};

} // namespace Vesk::Views
