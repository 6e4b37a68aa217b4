#pragma once

#include "platform/base/Event.h"
#include "platform/render/Colour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <string>

// One button of a row of toggles, such as a star of a rating: it tells its data when clicked and shows itself
// lit or not in the colours of its data. Main thread.
class ToggleButton : public Platform::Component {
public:
    struct ToggleButtonData {
        std::string key;
        std::int32_t IntValue = 0;
        Platform::Colour toggledBackColor{1, 1, 1, 1};
        Platform::Colour untoggledBackColor{1, 1, 1, 1};
        Platform::Colour toggledIconColor{1, 1, 1, 1};
        Platform::Colour untoggledIconColor{1, 1, 1, 1};
    };

    ToggleButton(ToggleButtonData data, Platform::Ref<Platform::Image> imageBack,
                 Platform::Ref<Platform::Image> imageIcon, Platform::Ref<Platform::Button> button)
        : data(std::move(data)), imageBack(std::move(imageBack)), imageIcon(std::move(imageIcon)),
          button(std::move(button)) {}

    // Raised with a copy of the data on each click.
    Platform::Event<ToggleButtonData> Clicked;

    const std::string& Key() const { return data.key; }
    std::int32_t IntValue() const { return data.IntValue; }

    void SetToggled(bool value);
    void OnClick();

protected:
    void Start() override;

private:
    ToggleButtonData data;
    Platform::Ref<Platform::Image> imageBack;
    Platform::Ref<Platform::Image> imageIcon;
    Platform::Ref<Platform::Button> button;
};
