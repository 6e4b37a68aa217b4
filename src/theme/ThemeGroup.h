#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "theme/ColorTheme.h"
#include "theme/ThemeBaseElement.h"

#include <vector>

// Colours groups of graphics, each group with one colour of the theme, in the order the scene lists them.
// Main thread.
class ThemeGroup : public ThemeBaseElement {
public:
    struct ElementsGroup {
        ColorTheme::ColorId id = ColorTheme::ColorId::Background;
        std::vector<Platform::Ref<Platform::Graphic>> graphics;
    };

    explicit ThemeGroup(std::vector<ElementsGroup> groups) : elementsGroups(std::move(groups)) {}

    std::vector<ElementsGroup> elementsGroups;

protected:
    // A graphic that is gone is reported, once an application, and the others are still coloured.
    void ApplyTheme(const ColorTheme& theme) override;
};
