/*
 * Reduces press, hover, selection and interactability to one state and shows it as a tint on the
 * target graphic. The event handlers set a flag and call Refresh, which passes a state to
 * DoStateTransition when it differs from the one last shown; Update repeats that check each frame
 * and advances a running fade. Enabled widgets also sit in a shared registry, which OnMove
 * searches through FindSelectable to hand the selection to a neighbour.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

// OnEnable adds to this list and OnDisable removes from it. Being local to the function, it is
// built on first use, whichever widget comes first.
std::vector<Ref<Selectable>>& Registry() {
    static std::vector<Ref<Selectable>> selectables;
    return selectables;
}

Vec3 Centre(const Selectable& selectable) {
    if (const auto* rect = selectable.GetComponent<RectTransform>()) {
        const auto corners = rect->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return selectable.GetTransform().Position();
}

Colour Mix(Colour from, Colour to, float amount) { return from + (to - from) * amount; }

} // namespace

Colour ColourBlock::For(SelectionState state) const {
    switch (state) {
    case SelectionState::Normal: return normal;
    case SelectionState::Highlighted: return highlighted;
    case SelectionState::Pressed: return pressed;
    case SelectionState::Selected: return selected;
    case SelectionState::Disabled: return disabled;
    }
    return normal;
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(Object()); }

Graphic* Selectable::TargetGraphic() const { return _targetGraphic.Get(); }

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    _targetGraphic = std::move(graphic);
    if (const Graphic* target = _targetGraphic.Get()) _baseColour = target->GetColour();
    // Forgets what was shown, so the next Refresh applies the tint again even though the state
    // itself has not changed.
    _stateShown = false;
}

void Selectable::SetBaseColour(Colour colour) {
    _baseColour = colour;
    _stateShown = false;
}

void Selectable::SetColours(ColourBlock colours) {
    _colours = colours;
    _stateShown = false;
}

// The order of the tests is the priority. A press whose pointer slides off the widget still reads
// Pressed, as OnPointerExit clears the hover flag alone.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    // A graphic assigned before Awake is kept, along with the base colour taken from it or set
    // since.
    if (!_targetGraphic) {
        if (auto graphic = Object().GetComponentShared<Graphic>()) SetTargetGraphic(graphic);
    }
}

void Selectable::OnEnable() {
    Registry().emplace_back(std::static_pointer_cast<Selectable>(shared_from_this()));
    Refresh(TransitionSpeed::Instant);
}

void Selectable::OnDisable() {
    // Entries whose reference has gone empty are swept out in the same pass.
    std::erase_if(Registry(), [this](const Ref<Selectable>& item) { return !item || item.Get() == this; });
    _pointerDown = _pointerInside = false;
    _stateShown = false;
    if (_hasSelection)
        if (EventSystem* system = EventSystem::Current(); system && system->SelectedObject() == &Object())
            system->SetSelectedObject(nullptr);
    // Cleared here as well, since there may be no event system, or it may hold another object, and
    // then nothing above would lead to OnDeselect.
    _hasSelection = false;
    Refresh(TransitionSpeed::Instant);
}

void Selectable::Update() {
    // The state is read each frame, as a CanvasGroup above may change without telling its widgets.
    Refresh(TransitionSpeed::Fade);
    if (_fadeElapsed < _fadeDuration) {
        // Capped at the duration, so the last step mixes with an amount of exactly 1 and the fade
        // then stops. With a 0.1 s fade and frames of 0.04 s the amounts are 0.4, 0.8 and 1.
        _fadeElapsed = std::min(_fadeDuration, _fadeElapsed + Time::UnscaledDeltaTime());
        if (Graphic* graphic = TargetGraphic())
            graphic->SetColour(Mix(_fadeFrom, _fadeTo, _fadeElapsed / _fadeDuration));
    }
}

void Selectable::Refresh(TransitionSpeed speed) {
    const SelectionState state = CurrentState();
    if (_stateShown && state == _shownState) return;
    _shownState = state;
    _stateShown = true;
    DoStateTransition(state, speed);
}

void Selectable::DoStateTransition(SelectionState state, TransitionSpeed speed) {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    switch (_transition) {
    case Transition::None: break;
    case Transition::ColourTint: {
        // The tint multiplies the base colour, not the colour now on the graphic, so tints do not
        // build up from state to state. A base component of 0.8 under a pressed tint of 0.75 gives
        // 0.6.
        const Colour target = _baseColour * _colours.For(state);
        if (speed == TransitionSpeed::Instant || _colours.fadeDuration <= 0) {
            // Making the two equal ends a fade under way; otherwise Update would go on writing its
            // colours over this one.
            _fadeElapsed = _fadeDuration = 0;
            graphic->SetColour(target);
        } else {
            // Starts from the colour on show, so a fade interrupted halfway turns towards its new
            // target without a jump.
            _fadeFrom = graphic->GetColour();
            _fadeTo = target;
            _fadeElapsed = 0;
            _fadeDuration = _colours.fadeDuration;
        }
        break;
    }
    }
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    if (system && !system->AlreadySelecting()) system->SetSelectedObject(&Object());
}

// Scans the whole registry and keeps the highest score, distance along the direction over distance
// squared. A centre 5 units straight ahead scores 5/25 = 0.2, one 10 ahead scores 0.1, and one 10
// ahead and 10 aside scores 10/200 = 0.05. On a tie the one enabled earlier wins.
Selectable* Selectable::FindSelectable(Vec3 direction) const {
    if (glm::dot(direction, direction) == 0) return nullptr;
    direction = glm::normalize(direction);
    const Vec3 from = Centre(*this);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const auto& item : Registry()) {
        Selectable* other = item.Get();
        if (!other || other == this || !other->IsActiveAndEnabled() || !other->IsInteractable()) continue;
        const Vec3 offset = Centre(*other) - from;
        const float along = glm::dot(direction, offset);
        // Drops centres behind or exactly to the side, and also one at the same point, whose
        // squared distance of 0 would be the divisor below.
        if (along <= 0) continue;
        // Favours the nearest, and among those at one distance the one most straight ahead.
        const float score = along / glm::dot(offset, offset);
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != MouseButton::Primary || !IsInteractable()) return;
    if (SelectsOnPress()) {
        if (EventSystem* system = EventSystem::Current()) system->SetSelectedObject(&Object(), data);
    }
    _pointerDown = true;
    Refresh(TransitionSpeed::Instant);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Unlike the press, the release does not ask for interactability, so a widget switched off
    // while held does not stay pressed.
    if (data.button != MouseButton::Primary) return;
    _pointerDown = false;
    Refresh(TransitionSpeed::Fade);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    Refresh(TransitionSpeed::Fade);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    Refresh(TransitionSpeed::Fade);
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    Refresh(TransitionSpeed::Fade);
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    Refresh(TransitionSpeed::Fade);
}

void Selectable::OnMove(AxisEventData& data) {
    // Directions come from the widget's own axes, so navigation follows a rotated widget. The
    // event is used when a neighbour is found and otherwise left unused.
    Vec3 direction(0);
    switch (data.moveDirection) {
    case MoveDirection::Left: direction = -GetTransform().Right(); break;
    case MoveDirection::Right: direction = GetTransform().Right(); break;
    case MoveDirection::Up: direction = GetTransform().Up(); break;
    case MoveDirection::Down: direction = -GetTransform().Up(); break;
    case MoveDirection::None: return;
    }
    if (Selectable* next = FindSelectable(direction)) {
        data.GetEventSystem().SetSelectedObject(&next->Object(), data);
        data.Use();
    }
}

} // namespace Platform
