/*
 * Ties a phone viewer's parts to the frame loop between Start and Stop. Two callbacks then drive
 * it: a scene system in the Input phase reads the buttons, and the compositor's beforeDraw hook
 * follows the screen, updates the head pose and announces it. The rig and the compositor share one
 * immutable layout, which FollowScreen builds from the profile and the screen. A finished scan
 * stores its profile and raises a flag; ReloadProfile puts it to use.
 */
#include "platform/xr/ViewerSession.h"

#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/xr/Viewer.h"
#include "platform/xr/ViewerProfileCodec.h"

namespace Platform {

// The scanner's callbacks reach back into this object. It is declared after the compositor, so it
// is built later and destroyed earlier than the compositor its preview goes to.
ViewerSession::ViewerSession(SceneRenderer& renderer, Input& input)
    : _input(input), _compositor(renderer), _tracker(input),
      _scanner(
          {.preview = [this](std::shared_ptr<Texture> preview) { _compositor.SetPreview(std::move(preview)); },
           .finished = [this](ScanOutcome outcome,
                              std::optional<ViewerProfile> profile) { ScanFinished(outcome, std::move(profile)); }}),
      _profile(StoredProfile()) {}

ViewerSession::~ViewerSession() {
    Stop();
    *_alive = false;
}

ViewerProfile ViewerSession::StoredProfile() {
    const std::string text = Preferences::Store().GetString(Viewer::ProfileKey);
    if (text.empty()) return ViewerProfile::BuiltIn();
    // Unreadable text stays in the preferences, so the error comes back at each read until a scan
    // saves another profile.
    if (auto profile = ViewerProfileCodec::DecodeText(text)) return *profile;
    Log::Error("[Viewer] The kept viewer profile cannot be read; using the built-in one");
    return ViewerProfile::BuiltIn();
}

void ViewerSession::Start() {
    if (_started) return;
    _started = true;
    Viewer::_session = this;
    _tracker.Start();
    // Must precede the rig, which is built with _layout. After a restart on an unchanged screen
    // this returns early and keeps the old layout, so the compositor is handed it explicitly
    // below.
    FollowScreen(Camera::TargetSize());
    if (Camera* head = Camera::Main()) {
        _rig = head->Object().AddComponent<StereoRig>(_layout);
    } else {
        Log::Error("[Viewer] No main camera to draw the eyes from");
    }
    _drawHook = _compositor.beforeDraw.Add([this](int width, int height) { BeforeDraw(width, height); });
    _compositor.SetLayout(_layout);
    _compositor.SetActive(true);
    if (Scene* scene = Scene::Current()) {
        // After the Input phase's own step, so that the buttons see this frame's presses. A system stays for the
        // scene's life; once this session is stopped or gone it does nothing.
        std::weak_ptr<bool> alive = _alive;
        // A restart in the same scene leaves two systems there. The first one's weak pointer has
        // expired by then, so the buttons still step once a frame.
        scene->AddSystem(FramePhase::Input, [this, alive] {
            if (const auto live = alive.lock(); live && *live) StepInput();
        });
    }
}

void ViewerSession::Stop() {
    if (!_started) return;
    _started = false;
    // Another session may have started since and taken the slot; its registration must survive
    // this stop.
    if (Viewer::_session == this) Viewer::_session = nullptr;
    _scanner.Cancel();
    _compositor.SetActive(false);
    _compositor.beforeDraw.Remove(_drawHook);
    if (StereoRig* rig = _rig.Get()) {
        // Off at once, so that this very frame draws through the head camera again.
        rig->SetEnabled(false);
        rig->Destroy();
    }
    _rig = nullptr;
    _tracker.Stop();
    // A later start adds its own input step; this one's ends here.
    *_alive = false;
    // The next Start needs a fresh flag that reads true. The old one is cleared first because a
    // step running right now may still hold it.
    _alive = std::make_shared<bool>(true);
}

void ViewerSession::StepInput() {
    const Vec2 size = Camera::TargetSize();
    const ViewerControls controls(static_cast<int>(size.x), static_cast<int>(size.y), _screen.turn);
    _buttons.Step(_input, controls, Time::UnscaledTime());
    // The close press is consumed only while a scan runs; otherwise it stays for readers of
    // Buttons().
    if (_scanner.Running() && _buttons.ClosePressed()) {
        _buttons.ConsumeClose();
        _scanner.Cancel();
    }
}

void ViewerSession::BeforeDraw(int width, int height) {
    // Comes first because Top() reads the turn that this sets. The pose is announced last, so
    // listeners get the rotation of the frame about to be drawn.
    FollowScreen({static_cast<float>(width), static_cast<float>(height)});
    _tracker.Update(Top());
    Viewer::PoseUpdated().Invoke(_tracker.Rotation());
}

OutputTurn ViewerSession::Turn(int width, int height) const {
    // On a screen that cannot rotate, 1080 x 2400 gives Quarter, while 2400 x 1080 or a square
    // gives None.
    return height > width && !Screen::Current().CanRotate() ? OutputTurn::Quarter : OutputTurn::None;
}

PhoneTop ViewerSession::Top() const {
    // A turned output runs up the phone's long side, so its top lies to the wearer's right.
    if (_screen.turn == OutputTurn::Quarter) return PhoneTop::Right;
    return _input.Orientation() == DeviceOrientation::LandscapeRight ? PhoneTop::Right : PhoneTop::Left;
}

void ViewerSession::FollowScreen(Vec2 pixels) {
    const ViewerScreen screen{.widthPixels = static_cast<int>(pixels.x),
                              .heightPixels = static_cast<int>(pixels.y),
                              .metresPerPixel = Screen::Current().MetresPerPixel(),
                              .turn = Turn(static_cast<int>(pixels.x), static_cast<int>(pixels.y))};
    // This runs before each draw, so an unchanged screen must not cost a new layout. An empty
    // _layout always passes through.
    if (_layout && screen.widthPixels == _screen.widthPixels && screen.heightPixels == _screen.heightPixels &&
        screen.metresPerPixel == _screen.metresPerPixel && screen.turn == _screen.turn)
        return;
    _screen = screen;
    _layout = std::make_shared<const ViewerLayout>(_profile, _screen);
    if (StereoRig* rig = _rig.Get()) rig->SetLayout(_layout);
    _compositor.SetLayout(_layout);
}

void ViewerSession::ReloadProfile() {
    _newProfile = false;
    _profile = StoredProfile();
    // The screen has not changed, so without this reset FollowScreen would return early and keep
    // the layout of the old profile.
    _layout.reset();
    FollowScreen({static_cast<float>(_screen.widthPixels), static_cast<float>(_screen.heightPixels)});
    Log::Info("[Viewer] Viewer profile in use: {} {}", _profile.maker, _profile.model);
}

void ViewerSession::ScanFinished(ScanOutcome outcome, std::optional<ViewerProfile> profile) {
    switch (outcome) {
    case ScanOutcome::Saved:
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the scanner saves only a profile it read
        Preferences::Store().SetString(Viewer::ProfileKey, ViewerProfileCodec::EncodeText(*profile));
        Preferences::Store().Save();
        // Set before the notice goes out, so a listener that asks NewProfileAvailable or calls
        // ReloadProfile at once finds the new state.
        _newProfile = true;
        Viewer::Notices().Invoke(ViewerNotice::ProfileSaved);
        break;
    case ScanOutcome::NoCamera: Viewer::Notices().Invoke(ViewerNotice::NoCamera); break;
    case ScanOutcome::NoProfile: Viewer::Notices().Invoke(ViewerNotice::NoProfile); break;
    case ScanOutcome::Cancelled: break;
    }
}

} // namespace Platform
