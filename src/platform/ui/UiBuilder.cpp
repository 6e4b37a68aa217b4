/*
 * Assembles UI objects from components and returns references into them. CreateCanvas and
 * CreateEventSystem make new objects in a scene; the other helpers work under an existing object,
 * where CreateRect makes the child and CreateStretched and CreateAnchored also place it. AddSlider
 * and AddScrollView build their children with these helpers, add the controlling component to the
 * object passed in, and link the two. The builder keeps no state of its own.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RaycastArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchInputModule.h"

namespace Platform {

Canvas& UiBuilder::CreateCanvas(Scene& scene, std::string name, CanvasRenderMode mode) {
    auto object = scene.CreateObject(std::move(name));
    object->AddComponent<RectTransform>();
    auto canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(mode);
    if (mode == CanvasRenderMode::ScreenSpace) {
        object->AddComponent<CanvasScaler>();
        object->AddComponent<GraphicRaycaster>();
    }
    return *canvas;
}

EventSystem& UiBuilder::CreateEventSystem(Scene& scene) {
    auto object = scene.CreateObject("EventSystem");
    auto system = object->AddComponent<EventSystem>();
    object->AddComponent<TouchInputModule>();
    return *system;
}

RectTransform& UiBuilder::CreateRect(GameObject& parent, std::string name) {
    auto object = parent.AddChild(std::move(name));
    return *object->AddComponent<RectTransform>();
}

RectTransform& UiBuilder::CreateStretched(GameObject& parent, std::string name, Padding insets) {
    RectTransform& rect = CreateRect(parent, std::move(name));
    rect.Stretch(insets);
    return rect;
}

RectTransform& UiBuilder::CreateAnchored(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
    RectTransform& rect = CreateRect(parent, std::move(name));
    // One point serves as both anchors and pivot, so the matching corner or edge of the child
    // meets it: with (1, 0) and position (-10, 10), the child's bottom right corner lies 10 units
    // left of and above the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Slider& UiBuilder::AddSlider(GameObject& object, float handleWidth) {
    RectTransform& fillArea = CreateStretched(object, "Fill Area");
    RectTransform& fill = CreateStretched(fillArea.Object(), "Fill");
    fill.Object().AddComponent<Image>();
    RectTransform& handleArea = CreateStretched(object, "Handle Area");
    RectTransform& handle = CreateRect(handleArea.Object(), "Handle");
    handle.SetSizeDelta({handleWidth, 0});
    handle.Object().AddComponent<Image>();
    auto slider = object.AddComponent<Slider>();
    // shared_from_this gives a pointer to a base type; the static cast is sound because the object
    // is known to be a RectTransform.
    slider->SetFillRect(std::static_pointer_cast<RectTransform>(fill.shared_from_this()));
    slider->SetHandleRect(std::static_pointer_cast<RectTransform>(handle.shared_from_this()));
    return *slider;
}

ScrollView& UiBuilder::AddScrollView(GameObject& object, ScrollAxes axes) {
    object.AddComponent<RectMask>();
    // The wheel and a finger work over the whole view, also where the content leaves gaps.
    object.AddComponent<RaycastArea>();
    auto view = object.AddComponent<ScrollView>();
    view->SetAxes(axes);
    RectTransform& content = CreateRect(object, "Content");
    switch (axes) {
    case ScrollAxes::Vertical:
        // Both anchors lie on the top edge and span the full width. With the pivot at the top as
        // well, content 300 units high hangs 300 down from there, and growth extends it at the
        // bottom.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        break;
    case ScrollAxes::Horizontal:
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        // Zero across the stretched axis means exactly the view's height; zero along the scrolling
        // axis is a length still to be set.
        content.SetSizeDelta({0, 0});
        break;
    case ScrollAxes::Both:
        // Neither axis is stretched here, so the caller sets both width and height.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        break;
    }
    view->SetContent(std::static_pointer_cast<RectTransform>(content.shared_from_this()));
    return *view;
}

} // namespace Platform
