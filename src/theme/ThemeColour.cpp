#include "theme/ThemeColour.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

void ThemeColour::Paint(Platform::Graphic& graphic, Platform::Colour colour) {
    // A widget's target graphic is its own object's graphic or one below it, so the widget is looked for on the
    // graphic's object and its parents.
    for (const Platform::GameObject* object = &graphic.Object(); object; object = object->Parent()) {
        for (auto* widget : object->GetComponents<Platform::Selectable>()) {
            if (widget->TargetGraphic() != &graphic || widget->GetTransition() != Platform::Transition::ColourTint)
                continue;
            widget->SetBaseColour(colour);
            // Shown at once in the widget's present state; the widget's next refresh then finds nothing to fade.
            graphic.SetColour(colour * widget->Colours().For(widget->CurrentState()));
            return;
        }
    }
    graphic.SetColour(colour);
}

Platform::Colour ThemeColour::Pick(const ColorTheme& theme, ColorTheme::ColorId id, bool useScaleColor,
                                   Platform::Colour scaleColor) {
    const Platform::Colour colour = theme.GetColorById(id);
    return useScaleColor ? colour * scaleColor : colour;
}
