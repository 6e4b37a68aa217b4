#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/PointerInputModule.h"
#include "viewing/vr/RayPointerEventData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The event system's input module in VR mode. Its pointer is the gaze: a ray from `rayTransform` along its
// forward. Each step it sends navigation to the selected object, casts the gaze through every raycaster and keeps
// the nearest hit, presses the primary button at the gaze point when the gaze pointer's dwell clicks or a finger
// (the viewer's trigger) touches the screen, runs hover, press, release, click and drag for it, and hands the hit
// to the gaze pointer. A drag starts once the gaze has turned `angleDragThreshold` degrees from the press. The
// mouse only wakes the module; its buttons never press. Main thread.
class VRInputModule : public Platform::PointerInputModule {
public:
    // Set in the scene: the view's object.
    Platform::Ref<Platform::GameObject> rayTransform;
    float angleDragThreshold = 1.0f;

    bool allowActivationOnMobileDevice() const { return m_AllowActivationOnMobileDevice; }
    void SetAllowActivationOnMobileDevice(bool allow) { m_AllowActivationOnMobileDevice = allow; }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float rate) { m_InputActionsPerSecond = rate; }

    void Process() override;
    bool ShouldActivateModule() const override;
    void DeactivateModule() override;
    void ActivateModule() override;
    void UpdateModule() override;
    bool IsModuleSupported() const override;

    // The nearest hit: among those within 0.001 of the nearest distance, the one of highest depth. Empty when
    // no result has an object.
    static Platform::RaycastResult FindNearestRaycast(const std::vector<Platform::RaycastResult>& list);

    // The nearest hit of the latest step.
    const Platform::RaycastResult& LastRaycast() const { return lastRaycast; }

protected:
    // A gaze drags by the angle its ray turned since the press (angleDragThreshold); other pointers by pixels.
    bool ShouldStartDrag(const Platform::PointerEventData& pointer) const override;
    // The gaze's ray moves with the head, so a drag follows it every step.
    bool DragFollows(const Platform::PointerEventData&) const override { return true; }
    bool GetPointerData(int id, RayPointerEventData*& data, Platform::Creation create);

private:
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    void BuildGazePointers();
    Platform::FramePressState GazeButtonState() const;
    void ProcessPress(Platform::PointerEventData& pointer, Platform::FramePressState state);

    double m_NextAction = 0;
    Platform::Vec2 m_LastAxes{0};
    Platform::Vec2 m_LastMousePosition{0};
    Platform::Vec2 m_MousePosition{0};
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10;
    bool m_AllowActivationOnMobileDevice = false;
    std::map<int, std::unique_ptr<RayPointerEventData>> m_VRRayPointerData;
    Platform::FramePressState _leftState = Platform::FramePressState::NotChanged;
    static inline std::vector<Platform::RaycastResult> gazeRaycast;
    Platform::RaycastResult lastRaycast;
};
