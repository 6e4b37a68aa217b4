/*
 * Turns posted input events into state that stays fixed for a frame and is polled through queries.
 * Post only queues; BeginFrame, which Attach hooks into the scene's Input phase, clears the last
 * frame's changes and applies the waiting events in order. An event that would hide an earlier
 * change of the same control in that frame is deferred to the next one, so a press and its release
 * show up in separate frames even when they arrive together. Named buttons and axes are worked out
 * from this state at each query.
 */
#include "platform/input/Input.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

// A second quick tap counts on from the first when it lands within this time and distance of it. The
// distance is in pixels, generous enough for a fingertip on a dense phone screen.
constexpr double MultiTapSeconds = 0.4;
// Also the furthest a finger may end from its start for the touch to count as a tap.
constexpr float MultiTapPixels = 48;
// A touch longer or further travelled than this is a hold or a drag, and starts no run of taps.
constexpr double TapMaxSeconds = 0.5;

// Any of the keys works the button. Unknown fills an unused slot: ApplyKey drops events for it, so
// it is never recorded as pressed.
struct NamedButton {
    std::string_view name;
    std::array<KeyCode, 3> keys;
};
constexpr std::array NamedButtons{
    NamedButton{"Submit", {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}},
    NamedButton{"Cancel", {KeyCode::Escape, KeyCode::Back, KeyCode::Unknown}},
};

struct KeyAxis {
    std::string_view name;
    std::array<KeyCode, 2> negative, positive;
};
constexpr std::array KeyAxes{
    KeyAxis{"Horizontal", {KeyCode::Left, KeyCode::A}, {KeyCode::Right, KeyCode::D}},
    KeyAxis{"Vertical", {KeyCode::Down, KeyCode::S}, {KeyCode::Up, KeyCode::W}},
};

// Names match exactly, including case; a wrong one throws rather than reading as a button that is
// never pressed.
const NamedButton& FindButton(std::string_view name) {
    for (const auto& button : NamedButtons)
        if (button.name == name) return button;
    throw std::invalid_argument("no input button named \"" + std::string(name) + "\"");
}

// Events of one control (a key, a mouse button, a finger) must be applied in order; others are independent.
using ControlId = std::pair<int, int>;

// The first number keeps the kinds apart, so key 1 is {0, 1} and finger 1 is {2, 1}. Mouse moves,
// wheel, text and focus events have no control and are never held back.
std::optional<ControlId> ControlOf(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) return ControlId{0, static_cast<int>(key->key)};
    if (const auto* button = std::get_if<MouseButtonEvent>(&event))
        return ControlId{1, static_cast<int>(button->button)};
    if (const auto* touch = std::get_if<TouchEvent>(&event)) return ControlId{2, touch->id};
    return std::nullopt;
}

} // namespace

// The newest instance becomes the current one. The null sensor keeps the sensor pointer from ever
// being empty.
Input::Input() : _attitudeSensor(std::make_unique<NullAttitudeSensor>()) { _current = this; }

Input::~Input() {
    // An older instance that goes away must not unset a newer one.
    if (_current == this) _current = nullptr;
}

void Input::Attach(Scene& scene) {
    // The callback holds this object's address, so the Input must live as long as the scene may
    // run it.
    scene.AddSystem(FramePhase::Input, [this] { BeginFrame(Time::UnscaledTime()); });
}

void Input::Post(InputEvent event) { _queued.push_back(std::move(event)); }

void Input::SetAttitudeSensor(std::unique_ptr<IAttitudeSensor> sensor) {
    _attitudeSensor = sensor ? std::move(sensor) : std::make_unique<NullAttitudeSensor>();
}

void Input::BeginFrame(double nowSeconds) {
    ClearFrameState();
    // Deferred events are older than the queued ones and go first. Emptying the member here lets
    // the loop below fill it again for the next frame.
    std::vector<InputEvent> events = std::exchange(_deferred, {});
    events.insert(events.end(), std::make_move_iterator(_queued.begin()), std::make_move_iterator(_queued.end()));
    _queued.clear();

    // Once one event of a control waits for the next frame, the later ones of that control wait behind it.
    std::set<ControlId> blocked;
    // Take press, release, press of one key in a single frame. The first press applies, the
    // release is deferred and blocks the key, and the second press waits behind it. Without the
    // block that press would find the key still held and be dropped, leaving the key up after the
    // next frame's release. As it is, the release shows in the second frame and the press in the
    // third.
    const auto process = [&](InputEvent& event) {
        const auto control = ControlOf(event);
        if (control && blocked.contains(*control)) {
            _deferred.push_back(std::move(event));
        } else if (Apply(event, nowSeconds) == Outcome::Deferred) {
            if (control) blocked.insert(*control);
            _deferred.push_back(std::move(event));
        }
    };
    for (auto& event : events) {
        const auto* focus = std::get_if<FocusEvent>(&event);
        // Whatever is held is let go before the focus changes. The made-up releases take the same
        // path as real ones, so a key pressed in this very frame is released in the next. Repeated
        // loss events make no further releases.
        if (focus && !focus->focused && _focused)
            for (auto& release : ReleasesForFocusLoss()) process(release);
        process(event);
    }
}

void Input::ClearFrameState() {
    // Ended touches stay in the list for the rest of their frame so that they can be seen, and go
    // here.
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (auto& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    // Only changes are cleared; held keys and buttons, the mouse position and the focus carry
    // over.
    _mouseDelta = _mouseScroll = Vec2(0);
    _buttonsDown.reset();
    _buttonsUp.reset();
    _keysDown.reset();
    _keysUp.reset();
    _keysRepeated.reset();
    _typedText.clear();
}

Input::Outcome Input::Apply(const InputEvent& event, double nowSeconds) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) return ApplyKey(*key);
    if (const auto* button = std::get_if<MouseButtonEvent>(&event)) return ApplyMouseButton(*button);
    if (const auto* touch = std::get_if<TouchEvent>(&event)) return ApplyTouch(*touch, nowSeconds);
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        _mousePresent = true;
        // Several moves in a frame add up: from 10 to 15 and then to 12 gives 2.
        _mouseDelta += move->position - _mousePosition;
        _mousePosition = move->position;
    } else if (const auto* wheel = std::get_if<MouseWheelEvent>(&event)) {
        _mousePresent = true;
        _mouseScroll += wheel->steps;
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        _typedText += text->text;
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        _focused = focus->focused;
    }
    return Outcome::Applied;
}

Input::Outcome Input::ApplyKey(const KeyEvent& event) {
    // Reported as applied, so that they are neither stored nor tried again.
    if (event.key == KeyCode::Unknown || event.key == KeyCode::Count) return Outcome::Applied;
    const size_t index = Index(event.key);
    switch (event.action) {
    case KeyAction::Press:
        // Applying it now would show the key going up and down in one frame with the order lost.
        if (_keysUp[index]) return Outcome::Deferred;
        // A second press of a held key makes no new down change.
        if (_keysHeld[index]) return Outcome::Applied;
        // The first press also counts as a repeat, so code that reads repeats alone sees it too.
        _keysHeld[index] = _keysDown[index] = _keysRepeated[index] = true;
        break;
    case KeyAction::Release:
        if (_keysDown[index]) return Outcome::Deferred;
        // A release whose press was never applied, or that follows a focus loss, gives no up
        // change.
        if (!_keysHeld[index]) return Outcome::Applied;
        _keysHeld[index] = false;
        _keysUp[index] = true;
        break;
    case KeyAction::Repeat:
        if (_keysHeld[index]) _keysRepeated[index] = true;
        break;
    }
    return Outcome::Applied;
}

Input::Outcome Input::ApplyMouseButton(const MouseButtonEvent& event) {
    const size_t index = Index(event.button);
    // Must come before the index is used on the button state.
    if (index >= MouseButtonCount) return Outcome::Applied;
    const bool press = event.action == PressAction::Press;
    // The same rule as for keys: the opposite change in this frame makes the event wait.
    if (press ? _buttonsUp[index] : _buttonsDown[index]) return Outcome::Deferred;
    _mousePresent = true;
    // A repeated press or release changes nothing.
    if (_buttonsHeld[index] == press) return Outcome::Applied;
    _buttonsHeld[index] = press;
    (press ? _buttonsDown : _buttonsUp)[index] = true;
    return Outcome::Applied;
}

Input::Outcome Input::ApplyTouch(const TouchEvent& event, double nowSeconds) {
    Touch* touch = FindTouch(event.id);
    const bool leftThisFrame = touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (event.action) {
    case TouchAction::Began:
        // A finger that left this frame keeps its id until the next one, so a new touch of that id waits.
        if (leftThisFrame) return Outcome::Deferred;
        if (!touch) {
            BeginTouch(event, nowSeconds);
            return Outcome::Applied;
        }
        [[fallthrough]]; // a repeated start of a finger that is down is a move
    case TouchAction::Moved:
        // Moves of a finger that is not down are dropped, as it has no touch to update.
        if (!touch || leftThisFrame) return Outcome::Applied;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        // A touch that began in this frame keeps that phase, or its start would go unseen; the
        // movement is still in its delta.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        return Outcome::Applied;
    case TouchAction::Ended:
    case TouchAction::Canceled:
        if (!touch || leftThisFrame) return Outcome::Applied;
        // Gives a tap that starts and ends within one frame a frame as Began before it ends.
        if (touch->phase == TouchPhase::Began) return Outcome::Deferred;
        EndTouch(*touch, event, nowSeconds);
        return Outcome::Applied;
    }
    return Outcome::Applied;
}

void Input::BeginTouch(const TouchEvent& event, double nowSeconds) {
    Touch touch;
    touch.id = event.id;
    touch.position = touch.startPosition = event.position;
    touch.beganSeconds = nowSeconds;
    touch.phase = TouchPhase::Began;
    // Timed from the end of the last tap to this start. After a tap that ended at 1.0 s, a nearby
    // touch at 1.3 s has count 2, while one at 1.5 s starts again at 1.
    const bool continuesTaps = nowSeconds - _lastTapSeconds <= MultiTapSeconds &&
                               glm::distance(event.position, _lastTapPosition) <= MultiTapPixels;
    touch.tapCount = continuesTaps ? _lastTapCount + 1 : 1;
    _touches.push_back(touch);
}

void Input::EndTouch(Touch& touch, const TouchEvent& event, double nowSeconds) {
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    touch.phase = event.action == TouchAction::Ended ? TouchPhase::Ended : TouchPhase::Canceled;
    // A cancelled touch is no tap, however short.
    const bool quickTap = touch.phase == TouchPhase::Ended && nowSeconds - touch.beganSeconds <= TapMaxSeconds &&
                          glm::distance(touch.position, touch.startPosition) <= MultiTapPixels;
    if (quickTap) {
        _lastTapPosition = touch.position;
        _lastTapSeconds = nowSeconds;
        _lastTapCount = touch.tapCount;
    } else {
        // Ends the run; the time far in the past makes the next touch fail the time test and count
        // as 1.
        _lastTapCount = 0;
        _lastTapSeconds = -1e9;
    }
}

// Returns a list instead of applying anything, since applying a release changes the state being
// looped over. Touches are cancelled where they are, which adds no movement and no tap.
std::vector<InputEvent> Input::ReleasesForFocusLoss() const {
    std::vector<InputEvent> releases;
    for (int key = 0; key < KeyCodeCount; ++key)
        if (_keysHeld[static_cast<size_t>(key)])
            releases.emplace_back(KeyEvent{static_cast<KeyCode>(key), KeyAction::Release});
    for (int button = 0; button < MouseButtonCount; ++button)
        if (_buttonsHeld[static_cast<size_t>(button)])
            releases.emplace_back(MouseButtonEvent{static_cast<MouseButton>(button), PressAction::Release});
    for (const auto& touch : _touches)
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
            releases.emplace_back(TouchEvent{touch.id, TouchAction::Canceled, touch.position});
    return releases;
}

// The pointer leads into the touch list and is valid only until a touch is added or removed.
const Touch* Input::FindTouch(int id) const {
    const auto found =
        std::find_if(_touches.begin(), _touches.end(), [id](const Touch& touch) { return touch.id == id; });
    return found == _touches.end() ? nullptr : &*found;
}

// Casting const away is allowed because this overload is called on a non-const object.
Touch* Input::FindTouch(int id) { return const_cast<Touch*>(std::as_const(*this).FindTouch(id)); }

bool Input::ButtonHeld(std::string_view name) const {
    const auto& button = FindButton(name);
    return std::any_of(button.keys.begin(), button.keys.end(), [this](KeyCode key) { return KeyHeld(key); });
}

bool Input::ButtonDown(std::string_view name) const {
    // Down when the first of its keys goes down: some key went down, and every held one went down just now.
    const auto& button = FindButton(name);
    bool anyDown = false;
    for (KeyCode key : button.keys) {
        // With Return held from an earlier frame, pressing Space does not put "Submit" down again.
        if (KeyHeld(key) && !KeyDown(key)) return false;
        anyDown = anyDown || KeyDown(key);
    }
    return anyDown;
}

// The mirror of ButtonDown: up only when the last held key is let go, so releasing Return while
// Space is held gives false.
bool Input::ButtonUp(std::string_view name) const {
    const auto& button = FindButton(name);
    bool anyUp = false;
    for (KeyCode key : button.keys) {
        if (KeyHeld(key)) return false;
        anyUp = anyUp || KeyUp(key);
    }
    return anyUp;
}

float Input::AxisRaw(std::string_view name) const {
    // The mouse axes give this frame's summed change and are not limited to the range -1 to 1 of
    // the key axes.
    if (name == "Mouse X") return _mouseDelta.x;
    if (name == "Mouse Y") return _mouseDelta.y;
    if (name == "Mouse ScrollWheel") return _mouseScroll.y;
    for (const auto& axis : KeyAxes) {
        if (axis.name != name) continue;
        const auto held = [this](const auto& keys) {
            return std::any_of(keys.begin(), keys.end(), [this](KeyCode key) { return KeyHeld(key); });
        };
        // Opposite directions held together cancel out to 0, and two keys of one direction still
        // give 1.
        return static_cast<float>(held(axis.positive)) - static_cast<float>(held(axis.negative));
    }
    throw std::invalid_argument("no input axis named \"" + std::string(name) + "\"");
}

} // namespace Platform
