/*
 * Merges the sizes that an object's enabled ILayoutElement components report into one number, with
 * the three public methods differing in which size they read.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ILayoutElement.h"

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

// The highest priority wins and ties take the larger value: 50 at priority 0 and 30 at priority 1
// give 30, and a further 40 at priority 1 gives 40. With no opinion at all the result is 0.
template <class Read> float Combined(const GameObject& object, Read read) {
    float value = 0;
    int priority = std::numeric_limits<int>::min();
    object.ForEachEnabledComponent<ILayoutElement>([&](const ILayoutElement& element) {
        const float opinion = read(element);
        // A negative size is skipped before its priority counts, so it cannot hide a lower one;
        // zero is a real opinion.
        if (opinion < 0) return;
        const int elementPriority = element.LayoutPriority();
        if (elementPriority > priority) {
            priority = elementPriority;
            value = opinion;
        } else if (elementPriority == priority) {
            value = std::max(value, opinion);
        }
    });
    return value;
}

} // namespace

float LayoutUtility::MinSize(const GameObject& object, Axis axis) {
    return Combined(object, [axis](const ILayoutElement& element) { return element.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const GameObject& object, Axis axis) {
    const float preferred =
        Combined(object, [axis](const ILayoutElement& element) { return element.PreferredSize(axis); });
    return std::max(preferred, MinSize(object, axis));
}

float LayoutUtility::FlexibleSize(const GameObject& object, Axis axis) {
    return Combined(object, [axis](const ILayoutElement& element) { return element.FlexibleSize(axis); });
}

} // namespace Platform
