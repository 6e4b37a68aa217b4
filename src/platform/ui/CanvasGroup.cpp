#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Platform {
namespace {

template <class Flag> bool Combined(const GameObject& object, Flag flag) {
    for (const GameObject* current = &object; current; current = current->Parent())
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!(group->*flag)()) return false;
        }
    return true;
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
