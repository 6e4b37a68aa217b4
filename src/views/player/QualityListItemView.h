#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "views/widgets/TouchButton.h"

#include <cstdint>
#include <string>

namespace Vesk::Views {

// A row of the quality list: the quality's label, marked while it plays; a click asks for it. Main thread.
class QualityListItemView : public Wendle::Integration::ControlBehaviour {
public:
    // Set by the row's template; the button is optional.
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<UI::TouchButton> button;

    void SetTitle(std::string title);
    // The index of the row's source among the medium's sources.
    void SetIndex(std::int32_t qualityIndex) { _index = qualityIndex; }
    std::int32_t Index() const { return _index; }
    void SetSelected(bool selected);
    // Bound to the button's click: emits SelectMediaQuality for the row's source.
    void OnClick();

private:
    std::int32_t _index = 0;
};

} // namespace Vesk::Views
