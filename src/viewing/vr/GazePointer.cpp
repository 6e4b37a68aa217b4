/*
 * Moves the reticle to the gaze hit and turns a completed dwell into press and release flags. A
 * hit arrives through UpdateFromInputModule, which settles the effects of its tag first and then
 * stores a target point; Update glides towards that point and LateUpdate turns the reticle. The
 * tag remembered from the last hit decides what changes, so looks, fades and the ring are touched
 * on a change of tag or object rather than at every hit. Completion of the ring comes back as an
 * event and starts the click routine, whose flags others poll.
 */
#include "viewing/vr/GazePointer.h"

#include "platform/device/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Wait.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "viewing/vr/VRPhysicsRaycaster.h"
#include "viewing/vr/VRRaycaster.h"

#include <algorithm>

using namespace Platform;

namespace {

bool Contains(const std::string& tag, const std::string& part) { return tag.find(part) != std::string::npos; }

// Critically damped smoothing of a point towards a target, with no speed limit: it arrives in about
// `smoothTime` seconds without overshooting.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x). With smoothTime 0.05 and deltaTime 0.02, omega is 40,
    // x is 0.8 and decay about 0.449; from rest, the step leaves 1.8 * 0.449, or about 81 %, of
    // the distance.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = target + (change + temp) * decay;
    // Past the target: stop on it.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vec3(0);
    }
    return result;
}

} // namespace

void GazePointer::Awake() {
    _currentScale = 1;
    // A second pointer leaves before it subscribes to the ring or replaces the live instance.
    if (GazePointer* live = instance(); live && live != this) {
        SetEnabled(false);
        Destroy();
        return;
    }
    _instance = Ref<GazePointer>(std::static_pointer_cast<GazePointer>(shared_from_this()));
    if (Camera* main = Camera::Main())
        _gazeCamera = Ref<Camera>(std::static_pointer_cast<Camera>(main->shared_from_this()));
    if (auto* ring = radialSelectorUI.Get())
        _ringSubscription = ring->OnFinishFill.Add(weak_from_this(), [this] { OnFinishFill(); });
    LoadSettings();
}

// A click cut short (VR mode ended under it) must not leave the press held for the next time.
void GazePointer::OnDisable() {
    _isDown = false;
    _isUp = false;
}

void GazePointer::OnDestroy() {
    if (auto* ring = radialSelectorUI.Get()) ring->OnFinishFill.Remove(_ringSubscription);
}

Vec3 GazePointer::GetPosition() const { return GetTransform().Position(); }

void GazePointer::LoadSettings() {
    // No stored choice, or a stored value other than 1, means gaze selection is off.
    useGazeSelection = Preferences::Store().GetInt(GAZE_PREFERENCE_KEY, GAZE_DISABLED_VALUE) == GAZE_ENABLED_VALUE;
    if (!useGazeSelection)
        if (auto* ring = radialSelectorUI.Get()) ring->Object().SetActive(false);
    if (!OnSwitchSelectionMode.Empty()) OnSwitchSelectionMode.Invoke(useGazeSelection);
}

void GazePointer::SaveSettings() const {
    Preferences::Store().SetInt(GAZE_PREFERENCE_KEY, useGazeSelection ? GAZE_ENABLED_VALUE : GAZE_DISABLED_VALUE);
}

void GazePointer::SwitchSelectionMode() { SwitchSelectionMode(!useGazeSelection); }

void GazePointer::SwitchSelectionMode(bool value) {
    useGazeSelection = value;
    // The ring is put away in both directions; after switching on, the next change of tag or
    // object arms it.
    if (auto* ring = radialSelectorUI.Get()) ring->Object().SetActive(false);
    SaveSettings();
    OnSwitchSelectionMode.Invoke(value);
}

void GazePointer::UpdateFromInputModule(const RaycastResult& hit) {
    GameObject* object = hit.Object();
    BaseRaycaster* raycaster = hit.raycaster.Get();
    // On an empty hit, or one from another kind of raycaster, tag and target stay as they were, so
    // the reticle goes on to its last target.
    if (!object) return;
    if (dynamic_cast<VRRaycaster*>(raycaster)) {
        if (!object->GetComponent<RectTransform>()) return;
    } else if (!dynamic_cast<VRPhysicsRaycaster*>(raycaster)) {
        return;
    }
    const GameObject* ray = rayTransform.Get();
    if (!ray) return;

    // Must run before the target is worked out: it may set _hidden, which decides the branch
    // below.
    UpdateCurrentObject(object);
    const Vec3 origin = ray->GetTransform().Position();
    Vec3 target = hit.worldPosition;
    // While hidden, the target stays on the line to the hit at the last visible distance: with
    // that at 3 and a hit 10 away, it lies 3 from the origin.
    if (_hidden) {
        const Vec3 towards = hit.worldPosition - origin;
        const float length = glm::length(towards);
        const Vec3 unit = length > 1e-5f ? towards / length : Vec3(0);
        target = origin + unit * _laserLastLength;
    } else {
        _laserLastLength = glm::length(hit.worldPosition - origin);
    }
    _targetPosition = target;
    RequestShow();
}

void GazePointer::UpdateCurrentObject(GameObject* object) {
    if (!object) return;
    const std::string tag = object->Tag();
    if (tag != _currentTag) {
        _currentObject = RefTo(object);
        const std::string oldTag = _currentTag;
        SetPointer(oldTag, tag);
        // Has to be current before UpdateSelection, which tests _currentTag rather than a
        // parameter.
        _currentTag = tag;
        // The early return leaves the ring off, as Hide has just deactivated it.
        if (IsHideTag(tag) && !_hidden) {
            Hide();
            return;
        }
        UpdateSelection();
    } else if (_currentObject.Get() != object) {
        _currentObject = RefTo(object);
        UpdateSelection();
    }
}

bool GazePointer::IsSelectableTag(const std::string& tag) const {
    return Contains(tag, selectionTag) || Contains(tag, dragTag);
}
bool GazePointer::IsDragTag(const std::string& tag) const { return Contains(tag, dragTag); }
bool GazePointer::IsHideTag(const std::string& tag) const { return tag == hideTag; }
bool GazePointer::IsPointerVisible(const std::string& tag) const { return !Contains(tag, hidePointerTag); }

void GazePointer::SetPointer(const std::string& oldTag, const std::string& newTag) {
    const bool drag = IsDragTag(newTag);
    if (auto* image = defaultGaze.Get()) image->SetEnabled(!drag);
    if (auto* image = dragGaze.Get()) image->SetEnabled(drag);
    if (auto* ring = radialSelectorUI.Get()) ring->SetScale(drag ? DRAG_SCALE : DEFAULT_SCALE);
    const bool visible = IsPointerVisible(newTag);
    // Fades only when visibility flips, and from the present alpha, so a fade cut short goes on
    // without a jump.
    if (IsPointerVisible(oldTag) != visible) {
        _showHideCoroutine.Stop();
        if (auto* group = canvasGroup.Get()) StartFade(group->Alpha(), visible ? 1.0f : 0.0f, POINTER_FADE_SPEED);
    }
}

void GazePointer::UpdateSelection() {
    auto* ring = radialSelectorUI.Get();
    if (!useGazeSelection || !ring) return;
    const bool selectable = IsSelectableTag(_currentTag);
    // An active ring is refilled through Reset; an inactive one starts filling when activated, and
    // a tag that is not selectable switches it off.
    if (selectable && ring->IsActiveAndEnabled())
        ring->Reset();
    else
        ring->Object().SetActive(selectable);
}

void GazePointer::RequestShow() {
    if (_currentTag != hideTag) Show();
}

void GazePointer::Hide() {
    if (_hidden) return;
    _showHideCoroutine.Stop();
    if (auto* ring = radialSelectorUI.Get()) ring->Object().SetActive(false);
    if (canvasGroup) StartFade(1, 0, HIDE_ANIMATION_SPEED);
    _hidden = true;
}

void GazePointer::Show() {
    if (!_hidden) return;
    _showHideCoroutine.Stop();
    if (canvasGroup) StartFade(0, 1, SHOW_ANIMATION_SPEED);
    _hidden = false;
}

void GazePointer::StartFade(float startAlpha, float targetAlpha, float speed) {
    if (!IsActiveAndEnabled()) return;
    _showHideCoroutine = StartRoutine(AnimateShowHideCoroutine(startAlpha, targetAlpha, speed));
}

Task<> GazePointer::AnimateShowHideCoroutine(float startAlpha, float targetAlpha, float speed) {
    if (!canvasGroup) co_return;
    float t = 0;
    while (t < 1) {
        if (auto* group = canvasGroup.Get())
            group->SetAlpha(startAlpha + std::clamp(t, 0.0f, 1.0f) * (targetAlpha - startAlpha));
        // Advances on fixed steps: at a speed of 2.5 the fade takes about 1 / 2.5 = 0.4 seconds of
        // them.
        t += Time::FixedDeltaTime() * speed;
        co_await NextFixedStep();
    }
    if (auto* group = canvasGroup.Get()) group->SetAlpha(targetAlpha);
}

void GazePointer::Update() { UpdatePosition(); }

void GazePointer::UpdatePosition() {
    const GameObject* ray = rayTransform.Get();
    if (!ray) return;
    const float deltaTime = Time::DeltaTime();
    auto* ring = radialSelectorUI.Get();
    // A frame of no time (a paused clock) says nothing about how fast the target moves.
    if (ring && ring->IsActiveAndEnabled() && deltaTime > 0) {
        const Vec3 moved = _targetPosition - _lastTargetPosition;
        // With moveSense 0.1 and a frame of 0.02 s, a move of 0.045 units just restarts the dwell,
        // since 0.045 squared over 0.02 is about 0.101.
        if (glm::dot(moved, moved) / deltaTime > moveSense) ring->Reset();
    }
    _lastTargetPosition = _targetPosition;

    Transform& reticle = GetTransform();
    if (glm::distance(reticle.Position(), _targetPosition) <= moveThreshold) return;
    if (deltaTime > 0)
        reticle.SetPosition(
            SmoothDamp(reticle.Position(), _targetPosition, _smoothVelocity, positionSmoothTime, deltaTime));
    if (glm::distance(reticle.Position(), _targetPosition) <= moveThreshold) return;
    // The scale grows with distance so that the apparent size stays the same: 10 units away times
    // 0.03 gives 0.3.
    _currentScale = glm::distance(ray->GetTransform().Position(), reticle.Position()) * depthScaleMultiplier;
    reticle.SetLocalScale(Vec3(_currentScale));
}

void GazePointer::LateUpdate() {
    const Camera* camera = _gazeCamera.Get();
    const Vec3 forward = camera ? camera->GetTransform().Forward() : Platform::Forward;
    Vec3 euler = ToEuler(LookRotation(forward));
    euler.z = 0;
    GetTransform().SetLocalEulerAngles(euler);
    // Forgetting the tag during a click makes the next tagged hit count as a change, so the dwell
    // can start again on the same object.
    if (_isDown && !_hidden) _currentTag.clear();
}

void GazePointer::OnFinishFill() { EmulateClick(); }

void GazePointer::EmulateClick() {
    StopAllRoutines();
    if (IsActiveAndEnabled()) StartRoutine(ClickCoroutine());
}

Task<> GazePointer::ClickCoroutine() {
    // Started in frame n, the press holds to the end of frame n + 1 and the release from there to
    // the end of frame n + 2, so a reader that runs earlier in the frame than this routine still
    // meets both.
    _isDown = true;
    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    _isDown = false;
    _isUp = true;
    co_await NextFrame();
    co_await EndOfFrame();
    _isUp = false;
}
