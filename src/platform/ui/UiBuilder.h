#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <string>

namespace Platform {

class EventSystem;
class Scene;
class ScrollView;
class Slider;

// Helpers with which scene code builds UI trees so that they read like an outline of the screen. Each returns
// the new object's RectTransform (its object through Object()); the objects belong to their parents. Main
// thread.
class UiBuilder {
public:
    // A root object with a RectTransform and a Canvas; a screen-space one also gets a CanvasScaler and a
    // GraphicRaycaster, so that pointers reach it. A world-space canvas gets the raycaster of its caller's kind.
    static Canvas& CreateCanvas(Scene& scene, std::string name, CanvasRenderMode mode = CanvasRenderMode::ScreenSpace);
    // The scene's event system, with the touch and pointer input module enabled.
    static EventSystem& CreateEventSystem(Scene& scene);
    // A child with a RectTransform, anchored at the parent's centre until placed.
    static RectTransform& CreateRect(GameObject& parent, std::string name);
    // A child that fills its parent but for the insets.
    static RectTransform& CreateStretched(GameObject& parent, std::string name, Padding insets = {});
    // A child of the given size, anchored and pivoted at one point of its parent ((0, 1): top left), offset by
    // `position` from there.
    static RectTransform& CreateAnchored(GameObject& parent, std::string name, Vec2 anchor, Vec2 size,
                                         Vec2 position = Vec2(0));

    // Makes the object (which has a RectTransform) a left-to-right slider: children "Fill Area" with the image
    // "Fill", and "Handle Area" with the image "Handle", `handleWidth` units wide and as high as the slider. The
    // images are white until the screen colours them.
    static Slider& AddSlider(GameObject& object, float handleWidth);
    // Makes the object (which has a RectTransform) a scroll view and its own masked viewport, which takes the
    // pointer over its whole area (a RaycastArea), with a child
    // "Content" held to the start of reading (its top, or its left edge) and stretched across the other axis.
    // The content's length along the scrolling axis is the screen's to set, by hand or with a fitter.
    static ScrollView& AddScrollView(GameObject& object, ScrollAxes axes);
};

} // namespace Platform
