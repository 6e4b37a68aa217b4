/*
 * Walks the object tree recursively, calculating and then controlling for each axis, and walks it
 * once more to apply the rects. An inactive object or one without a RectTransform ends the walk
 * there, so its whole subtree is left out. Widths are set before heights are calculated, so a
 * height may depend on a width.
 */
#include "platform/ui/LayoutPass.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
namespace {

template <class Interface> std::vector<Interface*> Enabled(const GameObject& object) {
    // Collects the components first, so that the layout calls run after the iteration over the
    // object has ended.
    std::vector<Interface*> found;
    object.ForEachEnabledComponent<Interface>([&](Interface& typed) { found.push_back(&typed); });
    return found;
}

bool Takes(const GameObject& object) {
    return object.ActiveInHierarchy() && object.GetComponent<RectTransform>() != nullptr;
}

void Calculate(const GameObject& object, Axis axis) {
    if (!Takes(object)) return;
    // Children go first because a parent's totals can be built from their sizes.
    for (const auto& child : object.Children()) Calculate(*child, axis);
    for (ILayoutElement* element : Enabled<ILayoutElement>(object)) element->CalculateLayoutInput(axis);
}

void Control(const GameObject& object, Axis axis) {
    if (!Takes(object)) return;
    const auto controllers = Enabled<ILayoutController>(object);
    // A Self controller may resize the object, and a group must divide that new size.
    for (const LayoutTarget target : {LayoutTarget::Self, LayoutTarget::Children})
        for (ILayoutController* controller : controllers)
            if (controller->Controls() == target) controller->SetLayout(axis);
    for (const auto& child : object.Children()) Control(*child, axis);
}

void Apply(const GameObject& object) {
    for (const auto& child : object.Children()) {
        if (!Takes(*child)) continue;
        child->GetComponent<RectTransform>()->ApplyToTransform();
        Apply(*child);
    }
}

} // namespace

void LayoutPass::Run() {
    const GameObject& root = _root.Object();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Calculate(root, axis);
        Control(root, axis);
    }
    // The root's own Transform belongs to its canvas (or to the app, for a panel in the world).
    Apply(root);
}

} // namespace Platform
