#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectQueries.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void Graphic::SetColour(Colour colour) {
    if (colour == _colour) return;
    _colour = colour;
    MarkGeometryDirty();
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::GetCanvas() const { return Canvas::Of(Object()); }

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    for (const GameObject* object = Object().Parent(); object; object = object->Parent()) {
        const RectMask* mask = object->GetComponent<RectMask>();
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (mask && mask->IsActiveAndEnabled() && rect &&
            !RectQueries::ContainsScreenPoint(*rect, screenPoint, eventCamera))
            return false;
    }
    return true;
}

void Graphic::Place(const GraphicPlacement& placement, int depth, bool culled) {
    _placement = placement;
    _depth = depth;
    if (culled == _culled) return;
    _culled = culled;
    OnCulledChanged(culled);
    culledChanged.Invoke(culled);
}

void Graphic::MarkGeometryDirty() const {
    if (Canvas* canvas = GetCanvas()) canvas->MarkGeometryDirty();
}

void Graphic::MarkLayoutDirty() const {
    if (Canvas* canvas = GetCanvas()) canvas->MarkLayoutDirty();
}

void Graphic::OnEnable() {
    // Only a graphic that offers a size of its own (a text) can move anything by showing; any other only draws,
    // and a picture arriving in a long list must not lay out every row of it again.
    if (dynamic_cast<const ILayoutElement*>(this))
        MarkLayoutDirty();
    else
        MarkGeometryDirty();
    if (Canvas* canvas = GetCanvas()) _registeredWith = std::static_pointer_cast<Canvas>(canvas->shared_from_this());
}

void Graphic::OnDisable() {
    _depth = -1;
    if (Canvas* canvas = _registeredWith.Get()) {
        canvas->Unregister(*this);
        canvas->MarkGeometryDirty();
    }
    _registeredWith = nullptr;
}

} // namespace Platform
