/*
 * Maps three buttons to the stereo packings. A click emits the packing that Wire stored in the
 * handler; the marks are set by UpdateView alone, which runs at the start, on enabling and on the
 * model's change event.
 */
#include "views/settings/FramePackingSettingView.h"

#include "core/events/DisplayEvents.h"
#include "platform/base/Log.h"

using Vesk::Data::StereoPacking;

void FramePackingSettingView::Start() {
    UpdateView();
    Wire(_noPacking, StereoPacking::Mono);
    Wire(_lrPacking, StereoPacking::LeftRight);
    Wire(_tbPacking, StereoPacking::TopBottom);
    // Stays subscribed while the view is disabled, so the marks do not go stale.
    On<Vesk::Models::DisplayModel::StereoChanged>(&FramePackingSettingView::UpdateView);
}

void FramePackingSettingView::OnEnable() {
    // Guards against enabling before the model is there; Start updates without this check.
    if (_displayModel) UpdateView();
}

void FramePackingSettingView::Wire(const Platform::Ref<UI::TouchButton>& option, StereoPacking packing) {
    if (UI::TouchButton* button = option.Get())
        button->OnClick.Add(weak_from_this(), [this, packing] { Emit(Vesk::Events::SelectStereoPacking{packing}); });
}

void FramePackingSettingView::UpdateView() {
    const StereoPacking packing = _displayModel->StereoPacking();
    Platform::Log::Info("[{0}]> {1}", "FramePackingSettingView", fmt::format("UpdateView: {}", EnumName(packing)));
    // Each button is set, not just the chosen one, so that the former mark is cleared.
    if (UI::TouchButton* button = _noPacking.Get()) button->SetSelected(packing == StereoPacking::Mono);
    if (UI::TouchButton* button = _lrPacking.Get()) button->SetSelected(packing == StereoPacking::LeftRight);
    if (UI::TouchButton* button = _tbPacking.Get()) button->SetSelected(packing == StereoPacking::TopBottom);
}
