#include "platform/ui/UiBuilder.h"

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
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
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

} // namespace Platform
