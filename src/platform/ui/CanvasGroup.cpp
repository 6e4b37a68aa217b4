/*
 * Finds what nested groups allow by walking from an object up to the root, and marks the canvas
 * for a new collection when a group's alpha changes.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Platform {
namespace {

// Takes a pointer to a getter, so one walk serves both flags; a group that says no ends it before
// the next parent.
template <class Flag> bool Combined(const GameObject& object, Flag flag) {
    bool allowed = true;
    for (const GameObject* current = &object; current && allowed; current = current->Parent())
        current->ForEachEnabledComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (!(group.*flag)()) allowed = false;
        });
    return allowed;
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == _alpha) return;
    _alpha = alpha;
    Changed();
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) { return Combined(object, &CanvasGroup::BlocksRaycasts); }
bool CanvasGroup::AllowsInteraction(const GameObject& object) { return Combined(object, &CanvasGroup::Interactable); }

void CanvasGroup::Changed() const {
    if (Canvas* canvas = Canvas::Of(Object())) canvas->MarkGeometryDirty();
}

} // namespace Platform
