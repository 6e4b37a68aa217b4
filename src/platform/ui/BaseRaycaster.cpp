/*
 * Keeps one list of the enabled raycasters for the whole program: enabling adds to the end,
 * disabling removes, and Active hands out those that can take part now.
 */
#include "platform/ui/BaseRaycaster.h"

#include <algorithm>

namespace Platform {
namespace {

// Weak, so that a raycaster destroyed without being disabled (its scene torn down) simply drops out.
std::vector<Ref<BaseRaycaster>>& Registry() {
    static std::vector<Ref<BaseRaycaster>> raycasters;
    return raycasters;
}

} // namespace

std::vector<BaseRaycaster*> BaseRaycaster::Active() {
    auto& registry = Registry();
    // Must come before the loop below, which dereferences every entry that is left.
    std::erase_if(registry, [](const Ref<BaseRaycaster>& raycaster) { return !raycaster; });
    std::vector<BaseRaycaster*> active;
    for (const auto& raycaster : registry)
        if (raycaster->IsActiveAndEnabled()) active.push_back(raycaster.Get());
    return active;
}

void BaseRaycaster::OnEnable() {
    Ref<BaseRaycaster> self = Self();
    auto& registry = Registry();
    // A raycaster already listed is not added again, so it is asked once per pointer and keeps its
    // place.
    if (std::find(registry.begin(), registry.end(), self) == registry.end()) registry.push_back(self);
}

void BaseRaycaster::OnDisable() {
    Ref<BaseRaycaster> self = Self();
    std::erase_if(Registry(), [&](const Ref<BaseRaycaster>& raycaster) { return raycaster == self || !raycaster; });
}

Ref<BaseRaycaster> BaseRaycaster::Self() {
    return Ref<BaseRaycaster>(std::static_pointer_cast<BaseRaycaster>(shared_from_this()));
}

} // namespace Platform
