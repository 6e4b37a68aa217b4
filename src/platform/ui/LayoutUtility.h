#pragma once

#include "platform/ui/Alignment.h"

namespace Platform {

class GameObject;

// Reads the combined layout opinions of an object's components (see ILayoutElement), in units. Main thread.
class LayoutUtility {
public:
    static float MinSize(const GameObject& object, Axis axis);
    // Never below the minimum.
    static float PreferredSize(const GameObject& object, Axis axis);
    static float FlexibleSize(const GameObject& object, Axis axis);
};

} // namespace Platform
