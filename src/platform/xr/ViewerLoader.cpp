/*
 * Creates the session once, when a current Input exists, and passes start and stop on to it while
 * it lives.
 */
#include "platform/xr/ViewerLoader.h"

namespace Platform {

bool ViewerLoader::Initialize() {
    if (_session) return true;
    Input* input = Input::Current();
    if (!input) return false;
    _session = std::make_unique<ViewerSession>(_renderer, *input);
    return true;
}

void ViewerLoader::Start() {
    if (_session) _session->Start();
}

void ViewerLoader::Stop() {
    if (_session) _session->Stop();
}

} // namespace Platform
