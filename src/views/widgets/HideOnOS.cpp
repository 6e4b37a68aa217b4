/*
 * Deactivates its object at start for the mark Androiod alone.
 */
#include "views/widgets/HideOnOS.h"

#include "platform/scene/GameObject.h"

void HideOnOS::Start() {
    if (hideOn == HideOn::Androiod) Object().SetActive(false);
}
