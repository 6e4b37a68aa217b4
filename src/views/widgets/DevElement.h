#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Marks an object for developers only: it is deactivated as it is created in any build that is not a debug
// build. Main thread.
class DevElement : public Platform::Component {
protected:
    void Awake() override;
};

} // namespace Vesk
