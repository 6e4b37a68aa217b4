#pragma once

#include "core/models/DisplayModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "views/widgets/TouchButton.h"

#include <memory>

// The stereo frame packing: none, left-right or top-bottom. It marks the current packing, also while hidden,
// and asks for another with SelectStereoPacking; the mark moves once the model has changed. Main thread.
class FramePackingSettingView : public Wendle::Integration::ControlBehaviour {
public:
    struct Options {
        Platform::Ref<UI::TouchButton> none;
        Platform::Ref<UI::TouchButton> leftRight;
        Platform::Ref<UI::TouchButton> topBottom;
    };

    explicit FramePackingSettingView(Options options)
        : _noPacking(std::move(options.none)), _lrPacking(std::move(options.leftRight)),
          _tbPacking(std::move(options.topBottom)) {}

    static void Injections(Wendle::DI::Members<FramePackingSettingView, ControlBehaviour>& m) {
        m.Field("_displayModel", &FramePackingSettingView::_displayModel);
    }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void UpdateView();
    void Wire(const Platform::Ref<UI::TouchButton>& option, Vesk::Data::StereoPacking packing);

    Platform::Ref<UI::TouchButton> _noPacking;
    Platform::Ref<UI::TouchButton> _lrPacking;
    Platform::Ref<UI::TouchButton> _tbPacking;
    std::shared_ptr<Vesk::Models::DisplayModel> _displayModel;
};
