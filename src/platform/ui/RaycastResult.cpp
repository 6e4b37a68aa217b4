/*
 * Tests both weak references, so losing either one invalidates the result.
 */
#include "platform/ui/RaycastResult.h"

#include "platform/ui/BaseRaycaster.h"

namespace Platform {

bool RaycastResult::IsValid() const { return Object() != nullptr && raycaster.Get() != nullptr; }

} // namespace Platform
