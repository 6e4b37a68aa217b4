#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

// Shows one of two images for a toggle's state, such as a speaker with or without sound: the images' components
// are switched, not their objects, so that their place in a layout stays. Main thread.
class TwoIconsToggle : public Platform::Component {
public:
    TwoIconsToggle(Platform::Ref<Platform::Toggle> toggle, Platform::Ref<Platform::Image> onImage,
                   Platform::Ref<Platform::Image> offImage)
        : toggle(std::move(toggle)), onImage(std::move(onImage)), offImage(std::move(offImage)) {}

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Refresh();

    Platform::Ref<Platform::Toggle> toggle;
    Platform::Ref<Platform::Image> onImage;
    Platform::Ref<Platform::Image> offImage;
};
