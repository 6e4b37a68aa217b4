#pragma once

#include "platform/render/Colour.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

namespace Platform {

class Graphic;

// What a widget looks like it is doing, most urgent first when several hold: disabled, pressed, selected (by
// the keys or a gamepad, or a text field being edited), highlighted (hovered), normal.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
// How a widget shows its state on its target graphic.
enum class Transition { None, ColourTint };
enum class TransitionSpeed { Fade, Instant };
// Whether setting a widget's value tells its listeners.
enum class Notification { Send, Suppress };

// The tints of each state, which multiply the target graphic's base colour (components above 1 brighten), and
// how long (unscaled seconds) a change fades.
struct ColourBlock {
    Colour normal{1, 1, 1, 1};
    Colour highlighted{0.9f, 0.9f, 0.9f, 1};
    Colour pressed{0.75f, 0.75f, 0.75f, 1};
    Colour selected{0.9f, 0.9f, 0.9f, 1};
    Colour disabled{0.7f, 0.7f, 0.7f, 0.5f};
    float fadeDuration = 0.1f;

    Colour For(SelectionState state) const;
};

// The base of the widgets: a component that follows the pointer and the selection, shows its state on a target
// graphic (its own object's by default) by colour (with a colour tint it owns the graphic's colour:
// set the colour through SetBaseColour), and is interactable unless it or a CanvasGroup
// above it says otherwise. A widget that is not interactable shows Disabled and ignores input. Subclasses
// override the pointer handlers (calling these first) and DoStateTransition. Main thread.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag and every CanvasGroup above it agree.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;
    // Takes the graphic's current colour as the base colour.
    void SetTargetGraphic(Ref<Graphic> graphic);
    Colour BaseColour() const { return _baseColour; }
    void SetBaseColour(Colour colour);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColourBlock& Colours() const { return _colours; }
    void SetColours(ColourBlock colours);

    SelectionState CurrentState() const;
    // Makes this the event system's selected object.
    void Select();
    // The nearest interactable widget whose centre lies in the direction (world space) from this
    // one's, or null.
    Selectable* FindSelectable(Vec3 direction) const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows the state; the base tints the target graphic.
    virtual void DoStateTransition(SelectionState state, TransitionSpeed speed);
    // Whether a press selects the widget, as it does a text field; buttons are selected only by navigation,
    // so that a tapped button does not stay lit.
    virtual bool SelectsOnPress() const { return false; }

private:
    void Refresh(TransitionSpeed speed);

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColourTint;
    ColourBlock _colours;
    Colour _baseColour{1, 1, 1, 1};
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasSelection = false;
    SelectionState _shownState = SelectionState::Normal;
    bool _stateShown = false;
    // A colour fade under way.
    Colour _fadeFrom{1, 1, 1, 1}, _fadeTo{1, 1, 1, 1};
    float _fadeElapsed = 0, _fadeDuration = 0;
};

} // namespace Platform
