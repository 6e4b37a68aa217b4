#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"

namespace UI {

// The app's option button: a highlight lights while it is touched and fades when let go, a mark shows while it
// is selected, and its click action runs a moment after the click, so that the highlight is seen first. Every
// part is optional; a button without any still clicks. Main thread.
class TouchButton : public Platform::Component,
                    public Platform::IPointerClickHandler,
                    public Platform::IPointerDownHandler,
                    public Platform::IPointerUpHandler {
public:
    // The parts, as the scene assigns them.
    struct Parts {
        Platform::Ref<Platform::GameObject> touchObject;    // touch highlight; faded when it has a CanvasGroup
        Platform::Ref<Platform::GameObject> selectedObject; // shown while selected
        Platform::Ref<Platform::GameObject> tooltipObject;  // shown while touched (or hovered)
    };

    explicit TouchButton(Parts parts = {})
        : touchObject(std::move(parts.touchObject)), selectedObject(std::move(parts.selectedObject)),
          tooltipObject(std::move(parts.tooltipObject)) {}

    // The click action, run ClickDelay after each click; views add their listeners when they start.
    Platform::Event<> OnClick;

    // Shows or hides the selected mark; nothing without one.
    void SetSelected(bool value);

    void OnPointerClick(Platform::PointerEventData& data) override;
    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;

    // Seconds of scaled time.
    static constexpr float FadeDuration = 0.2f;
    static constexpr float HoverAlpha = 0.2f;
    static constexpr float ClickDelay = 0.15f;

protected:
    void Awake() override;
    void OnEnable() override;

    // Lights the highlight at once, or fades it out.
    void SetTouch(bool value);
    // Stops the running fade, touch or hover alike, and runs this one in its place.
    void StartFade(Platform::Ref<Platform::CanvasGroup> group, float targetAlpha);
    void StopFade();
    // Moves the group's alpha from where it is to the target over `duration` seconds of scaled time.
    Platform::Task<> AnimateCanvasGroup(Platform::Ref<Platform::CanvasGroup> group, float targetAlpha, float duration);
    Platform::Task<> ClickRoutine();

    Platform::Ref<Platform::GameObject> touchObject;
    Platform::Ref<Platform::GameObject> selectedObject;
    Platform::Ref<Platform::GameObject> tooltipObject;
    Platform::Ref<Platform::CanvasGroup> touchCanvasGroup;
    Platform::Routine touchAnimationCoroutine;
};

// The canvas group on the object, or none.
Platform::Ref<Platform::CanvasGroup> FindCanvasGroup(const Platform::Ref<Platform::GameObject>& object);
// Sets the object active when there is one.
void SetActiveIfSet(const Platform::Ref<Platform::GameObject>& object, bool active);

} // namespace UI
