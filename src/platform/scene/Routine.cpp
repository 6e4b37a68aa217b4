/*
 * Sets or reads a stop flag through a weak pointer that may have expired.
 */
#include "platform/scene/Routine.h"

namespace Platform {

void Routine::Stop() const {
    if (auto control = _control.lock()) control->stopped = true;
}

bool Routine::Running() const {
    auto control = _control.lock();
    return control && !control->stopped;
}

} // namespace Platform
