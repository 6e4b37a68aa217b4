/*
 * Paints lists of graphics at each theme, with one colour looked up for each list.
 */
#include "theme/ThemeGroup.h"

#include "platform/base/Log.h"
#include "theme/ThemeColour.h"

void ThemeGroup::ApplyTheme(const ColorTheme& theme) {
    for (const auto& group : elementsGroups) {
        const Platform::Colour colour = theme.GetColorById(group.id);
        // A graphic listed in two groups ends up with the later group's colour, since each Paint
        // replaces the one before.
        for (const auto& entry : group.graphics) {
            Platform::Graphic* graphic = entry.Get();
            if (!graphic) {
                Platform::Log::Warning("[ThemeGroup] Graphic element is missing.");
                continue;
            }
            ThemeColour::Paint(*graphic, colour);
        }
    }
}
