/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks the host events that come out. SDL
 * gives mouse positions in window units and finger positions as fractions, both from the top left,
 * while the translator answers in pixels from the bottom left. Sizes come from two callbacks, so
 * no real window is needed. The translator remembers which fingers are down, so the order of
 * events within a test matters.
 */
#include "platform/linux/SdlEventTranslator.h"
#include "platform/linux/SdlKeys.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

constexpr std::uint32_t OurWindow = 7;

// A window of 100×50 logical units on a screen of doubled density: 200×100 pixels.
class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // Gathers everything one event leads to: a dropped event gives an empty list, and a click
    // gives two entries.
    std::vector<HostEvent> Translate(const SDL_Event& event) {
        std::vector<HostEvent> out;
        translator.Translate(event, [&](HostEvent translated) { out.push_back(std::move(translated)); });
        return out;
    }
    // The first callback gives the size in logical units, the second in pixels. Their ratio of 2
    // scales mouse positions.
    SdlEventTranslator translator{OurWindow, [] { return Extent{100, 50}; }, [] { return Extent{200, 100}; }};
};

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    // Any value but SDL_MOUSE_TOUCHID will do, as that one marks touches made from mouse events.
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.windowID = OurWindow;
    return event;
}

// SDL_Event is a union, so only the member that fits the type is filled. The button counts for
// presses and releases, not for motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion = {type, 0, OurWindow, 0, 0, x, y, 0, 0};
    } else {
        // The state field stays 0 even for a press, so the translator has to tell press from
        // release by the event type.
        event.button = {type, 0, OurWindow, 0, button, 0, 1, 0, x, y};
    }
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode symbol, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = OurWindow;
    event.key.repeat = repeat;
    event.key.keysym.sym = symbol;
    return event;
}

TEST_F(SdlEventTranslatorTest, MousePositionsBecomePixelsFromTheBottomLeft) {
    const auto events = Translate(Mouse(SDL_MOUSEMOTION, 10, 20));
    ASSERT_EQ(events.size(), 1u);
    // x is 10 × 2 = 20. y is 20 × 2 = 40 pixels from the top, so 100 − 40 = 60 from the bottom.
    EXPECT_EQ(std::get<MouseMoveEvent>(std::get<InputEvent>(events[0])).position, Vec2(20, 60));
}

TEST_F(SdlEventTranslatorTest, AClickMovesThePointerFirst) {
    const auto events = Translate(Mouse(SDL_MOUSEBUTTONDOWN, 50, 0, SDL_BUTTON_RIGHT));
    ASSERT_EQ(events.size(), 2u);
    // The click's own position arrives as a move before the button event, which is read without
    // one. y = 0 is the top edge, hence 100.
    EXPECT_EQ(std::get<MouseMoveEvent>(std::get<InputEvent>(events[0])).position, Vec2(100, 100));
    const auto& button = std::get<MouseButtonEvent>(std::get<InputEvent>(events[1]));
    EXPECT_EQ(button.button, MouseButton::Secondary);
    EXPECT_EQ(button.action, PressAction::Press);
}

TEST_F(SdlEventTranslatorTest, FingersGetSmallIdsThatAreReusedAfterLifting) {
    struct Step {
        SDL_Event event;
        int id;
        TouchAction action;
        Vec2 position;
    };
    // The first finger lands at 0.25 × 200 = 50 and (1 − 0.75) × 100 = 25. Lifting 9001 frees id
    // 0, which 9003 then takes, while 9002 keeps id 1 throughout.
    const std::vector<Step> steps{
        {Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f), 0, TouchAction::Began, {50, 25}},
        {Finger(SDL_FINGERDOWN, 9002, 1, 0), 1, TouchAction::Began, {200, 100}},
        {Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f), 0, TouchAction::Moved, {100, 50}},
        {Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f), 0, TouchAction::Ended, {100, 50}},
        {Finger(SDL_FINGERDOWN, 9003, 0, 1), 0, TouchAction::Began, {0, 0}},
        {Finger(SDL_FINGERMOTION, 9002, 1, 0), 1, TouchAction::Moved, {200, 100}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto events = Translate(steps[i].event);
        ASSERT_EQ(events.size(), 1u) << "step " << i;
        const auto& touch = std::get<TouchEvent>(std::get<InputEvent>(events[0]));
        EXPECT_EQ(touch.id, steps[i].id) << "step " << i;
        EXPECT_EQ(touch.action, steps[i].action) << "step " << i;
        EXPECT_EQ(touch.position, steps[i].position) << "step " << i;
    }
}

TEST_F(SdlEventTranslatorTest, EventsThatAreNotTheAppsOwnAreDropped) {
    // Each event here would count but for one thing: its window, its made-up source, a key without
    // a code, or a finger that never went down.
    SDL_Event otherWindow = Key(SDL_KEYDOWN, SDLK_a);
    otherWindow.key.windowID = OurWindow + 1;
    SDL_Event fingerPosingAsMouse = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    fingerPosingAsMouse.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event mousePosingAsFinger = Finger(SDL_FINGERDOWN, 1, 0, 0);
    mousePosingAsFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    const SDL_Event unknownKey = Key(SDL_KEYDOWN, SDLK_CAPSLOCK);
    const SDL_Event liftOfAnUnseenFinger = Finger(SDL_FINGERUP, 77, 0, 0);
    for (const auto& event : {otherWindow, fingerPosingAsMouse, mousePosingAsFinger, unknownKey, liftOfAnUnseenFinger})
        EXPECT_TRUE(Translate(event).empty()) << "event type " << event.type;
}

TEST_F(SdlEventTranslatorTest, KeysAndTheirRepeats) {
    struct Case {
        SDL_Event event;
        KeyCode key;
        KeyAction action;
    };
    for (const auto& [event, key, action] : std::vector<Case>{
             {Key(SDL_KEYDOWN, SDLK_w), KeyCode::W, KeyAction::Press},
             {Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), KeyCode::Backspace, KeyAction::Repeat},
             {Key(SDL_KEYUP, SDLK_7), KeyCode::Digit7, KeyAction::Release},
             {Key(SDL_KEYDOWN, SDLK_AC_BACK), KeyCode::Back, KeyAction::Press},
             {Key(SDL_KEYDOWN, SDLK_AUDIOPLAY), KeyCode::MediaPlayPause, KeyAction::Press},
         }) {
        const auto events = Translate(event);
        ASSERT_EQ(events.size(), 1u);
        const auto& translated = std::get<KeyEvent>(std::get<InputEvent>(events[0]));
        EXPECT_EQ(translated.key, key);
        EXPECT_EQ(translated.action, action);
    }
}

TEST(SdlKeys, EveryKeyHasASymbolThatMapsBack) {
    // Covers the codes from 1 up to, but not including, KeyCodeCount. A key without a symbol
    // fails, and so do two keys sharing one, since a symbol maps back to a single key.
    for (int code = 1; code < KeyCodeCount; ++code) {
        const auto key = static_cast<KeyCode>(code);
        EXPECT_EQ(ToKeyCode(ToKeySymbol(key)), key) << "key " << code;
    }
}

TEST_F(SdlEventTranslatorTest, WindowChanges) {
    struct Case {
        SDL_WindowEventID sdl;
        HostEvent expected;
    };
    for (const auto& [sdl, expected] : std::vector<Case>{
             {SDL_WINDOWEVENT_MINIMIZED, WindowEvent::Minimised},
             {SDL_WINDOWEVENT_RESTORED, WindowEvent::Restored},
             {SDL_WINDOWEVENT_MAXIMIZED, WindowEvent::Restored},
             {SDL_WINDOWEVENT_SIZE_CHANGED, WindowEvent::Resized},
             {SDL_WINDOWEVENT_CLOSE, WindowEvent::CloseRequested},
         }) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = OurWindow;
        event.window.event = static_cast<Uint8>(sdl);
        const auto events = Translate(event);
        ASSERT_EQ(events.size(), 1u);
        // std::get throws if the translator answers with another kind of event, which also fails
        // the test.
        EXPECT_EQ(std::get<WindowEvent>(events[0]), std::get<WindowEvent>(expected)) << "window event " << sdl;
    }
}

} // namespace
