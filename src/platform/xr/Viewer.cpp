/*
 * Passes the app's static calls on to the session that _session points to, or gives an idle answer
 * when there is none. Nothing here sets that pointer; ViewerSession can, as a friend.
 */
#include "platform/xr/Viewer.h"

#include "platform/xr/ViewerSession.h"

namespace Platform {

bool Viewer::Running() { return _session != nullptr; }
bool Viewer::CloseButtonPressed() { return _session && _session->Buttons().ClosePressed(); }
bool Viewer::SettingsButtonPressed() { return _session && _session->Buttons().SettingsPressed(); }
bool Viewer::TriggerHeld() { return _session && _session->Buttons().TriggerHeld(); }
bool Viewer::TriggerPressed() { return _session && _session->Buttons().TriggerPressed(); }
std::vector<Touch> Viewer::TriggerTouches() {
    return _session ? _session->Buttons().TriggerTouches() : std::vector<Touch>{};
}

bool Viewer::NewProfileAvailable() { return _session && _session->NewProfileAvailable(); }
void Viewer::ReloadProfile() {
    if (_session) _session->ReloadProfile();
}
void Viewer::UpdateScreenParameters() {
    if (_session) _session->UpdateScreenParameters();
}
void Viewer::ScanProfile() {
    if (_session) _session->Scan();
}
bool Viewer::Scanning() { return _session && _session->Scanning(); }

// Without a session this still gives a real profile, the stored one, so callers need not check
// Running() first.
ViewerProfile Viewer::Profile() { return _session ? _session->Profile() : ViewerSession::StoredProfile(); }
void Viewer::Recenter() {
    if (_session) _session->Tracker().Recenter();
}

// The event is a function-local static, made on the first call and independent of any session, so
// it can be subscribed to before a viewer runs.
Event<Quat>& Viewer::PoseUpdated() {
    static Event<Quat> event;
    return event;
}

Event<ViewerNotice>& Viewer::Notices() {
    static Event<ViewerNotice> event;
    return event;
}

} // namespace Platform
