#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "theme/ThemeBaseElement.h"

// A piece of the interface whose parts take the theme's colours by role: window and item backgrounds, selection
// and hover marks, an icon and a text. Every part is optional; an empty one is left alone. Main thread.
class ThemeElement : public ThemeBaseElement {
public:
    // The parts, as the scene assigns them.
    struct Slots {
        Platform::Ref<Platform::Image> windowBack;    // background colour
        Platform::Ref<Platform::Image> itemBack;      // item background colour
        Platform::Ref<Platform::Image> itemSelection; // selection colour
        Platform::Ref<Platform::Image> itemHover;     // hover colour
        Platform::Ref<Platform::Image> icon;          // icon colour
        Platform::Ref<Platform::Text> text;           // text colour
    };

    explicit ThemeElement(Slots slots);

protected:
    void ApplyTheme(const ColorTheme& theme) override;

    Platform::Ref<Platform::Image> windowBack;
    Platform::Ref<Platform::Image> itemBack;
    Platform::Ref<Platform::Image> itemSelection;
    Platform::Ref<Platform::Image> itemHover;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> text;
};
