#pragma once

#include "platform/input/Input.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Ref.h"
#include "platform/xr/HeadTracker.h"
#include "platform/xr/LensCompositor.h"
#include "platform/xr/ProfileScanner.h"
#include "platform/xr/StereoRig.h"
#include "platform/xr/ViewerInput.h"
#include "platform/xr/ViewerLayout.h"

#include <memory>

namespace Platform {

// Everything a phone viewer runs while its loader is initialised: the lens compositor, the stereo rig on the
// main camera, head tracking, the viewer's buttons and the profile scan. Started, it serves the Viewer queries.
// Main thread.
class ViewerSession {
public:
    ViewerSession(SceneRenderer& renderer, Input& input);
    ~ViewerSession();
    ViewerSession(const ViewerSession&) = delete;
    ViewerSession& operator=(const ViewerSession&) = delete;

    void Start();
    void Stop();
    bool Started() const { return _started; }

    const ViewerInput& Buttons() const { return _buttons; }
    HeadTracker& Tracker() { return _tracker; }
    const ViewerProfile& Profile() const { return _profile; }
    std::shared_ptr<const ViewerLayout> Layout() const { return _layout; }

    bool NewProfileAvailable() const { return _newProfile; }
    void ReloadProfile();
    void UpdateScreenParameters() { FollowScreen(Camera::TargetSize()); }
    void Scan() { _scanner.Start(); }
    bool Scanning() const { return _scanner.Running(); }

    // The profile kept in the preferences, or the built-in one.
    static ViewerProfile StoredProfile();

private:
    void FollowScreen(Vec2 pixels);
    void StepInput();
    void BeforeDraw(int width, int height);
    void ScanFinished(ScanOutcome outcome, std::optional<ViewerProfile> profile);
    OutputTurn Turn(int width, int height) const;
    PhoneTop Top() const;

    SceneRenderer& _renderer;
    Input& _input;
    LensCompositor _compositor;
    HeadTracker _tracker;
    ViewerInput _buttons;
    ProfileScanner _scanner;
    ViewerProfile _profile;
    std::shared_ptr<const ViewerLayout> _layout;
    ViewerScreen _screen;
    Ref<StereoRig> _rig;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _drawHook = 0;
    bool _started = false;
    bool _newProfile = false;
};

} // namespace Platform
