#include "views/widgets/SpinnerUI.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void SpinnerUI::LateUpdate() { GetTransform().Rotate({0, 0, DegreesPerSecond * Platform::Time::DeltaTime()}); }
