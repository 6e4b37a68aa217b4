#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Task.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RaycastResult.h"
#include "viewing/vr/RadialSelectorUI.h"

#include <string>
#include <string_view>

// The reticle in the middle of the view in VR mode, and the owner of gaze (dwell) selection. The VR input module
// hands it the nearest hit of the gaze ray each step; the reticle glides there, keeps its angular size and faces
// along the view. The tag of the object under the gaze gives it its drag look, fades it, or hides it; with gaze
// selection on, a selectable object arms the dwell ring, whose completion the pointer turns into a click (a press
// flag, then a release flag, which the input module and the reticle's pulse read). The component's own object is
// the reticle. One lives in the scene; a second one removes itself. The user's choice of gaze selection is kept
// under "gaze". Distances are world units, times seconds of scaled time. Main thread.
class GazePointer : public Platform::Component {
public:
    static constexpr std::string_view GAZE_PREFERENCE_KEY = "gaze";
    static constexpr int GAZE_ENABLED_VALUE = 1;
    static constexpr int GAZE_DISABLED_VALUE = 0;
    static constexpr float DEFAULT_SCALE = 1.0f;
    static constexpr float DRAG_SCALE = 1.5f;
    static constexpr float HIDE_ANIMATION_SPEED = 1.5f;
    static constexpr float SHOW_ANIMATION_SPEED = 2.5f;
    static constexpr float POINTER_FADE_SPEED = 3.0f;

    // The live pointer, or null.
    static GazePointer* instance() { return _instance.Get(); }

    // Set in the scene.
    float moveThreshold = 0.05f;
    // Squared distance per second the target may move before the dwell starts again.
    float moveSense = 0.1f;
    float positionSmoothTime = 0.05f;
    Platform::Ref<RadialSelectorUI> radialSelectorUI;
    Platform::Ref<Platform::Image> defaultGaze;
    Platform::Ref<Platform::Image> dragGaze;
    // Substrings of the scene's tags: selectable objects, drag targets, objects over which the reticle fades;
    // and the exact tag of objects that hide it.
    std::string selectionTag;
    std::string hidePointerTag;
    std::string dragTag;
    std::string hideTag;
    float depthScaleMultiplier = 0.03f;

    // Origin and direction of the gaze ray: the view's object.
    Platform::Ref<Platform::GameObject> rayTransform;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    bool useGazeSelection = false;
    // Raised with the selection mode whenever it is set or loaded.
    Platform::Event<bool> OnSwitchSelectionMode;

    bool hidden() const { return _hidden; }
    float currentScale() const { return _currentScale; }

    // The nearest hit of this input step; an empty one when nothing was hit.
    void UpdateFromInputModule(const Platform::RaycastResult& hit);
    bool GetDown() const { return _isDown; }
    bool GetUp() const { return _isUp; }
    Platform::Vec3 GetPosition() const;
    void SwitchSelectionMode();
    void EmulateClick();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SwitchSelectionMode(bool value);
    void LoadSettings();
    void SaveSettings() const;
    void UpdateCurrentObject(Platform::GameObject* object);
    void SetPointer(const std::string& oldTag, const std::string& newTag);
    void UpdateSelection();
    bool IsSelectableTag(const std::string& tag) const;
    bool IsDragTag(const std::string& tag) const;
    bool IsHideTag(const std::string& tag) const;
    bool IsPointerVisible(const std::string& tag) const;
    void RequestShow();
    void Hide();
    void Show();
    void UpdatePosition();
    void OnFinishFill();
    void StartFade(float startAlpha, float targetAlpha, float speed);
    Platform::Task<> ClickCoroutine();
    Platform::Task<> AnimateShowHideCoroutine(float startAlpha, float targetAlpha, float speed);

    Platform::Ref<Platform::Camera> _gazeCamera;
    bool _hidden = false;
    float _currentScale = 1;
    Platform::Ref<Platform::GameObject> _currentObject;
    std::string _currentTag;
    bool _isDown = false;
    bool _isUp = false;
    Platform::Vec3 _targetPosition{0};
    Platform::Vec3 _lastTargetPosition{0};
    Platform::Vec3 _smoothVelocity{0};
    Platform::Routine _showHideCoroutine;
    float _laserLastLength = 1;
    int _ringSubscription = 0;
    static inline Platform::Ref<GazePointer> _instance;
};
