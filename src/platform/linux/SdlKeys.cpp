/*
 * Translates between SDL key symbols and the app's key codes, in both directions. Letters and
 * digits are computed by offset from the start of their run, which relies on KeyCode keeping A to
 * Z and Digit0 to Digit9 consecutive and in order, as SDL's symbols are. Everything else goes
 * through one table, searched from the top in either direction, so its order decides which symbol
 * stands for a key listed twice.
 */
#include "platform/linux/SdlKeys.h"

#include <SDL2/SDL.h>

#include <array>
#include <utility>

namespace Platform {
namespace {

// The keys that are not letters or digits.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 54> NamedKeys{{
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_RETURN2, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_VOLUMEUP, KeyCode::VolumeUp},
    {SDLK_VOLUMEDOWN, KeyCode::VolumeDown},
    {SDLK_MUTE, KeyCode::Mute},
    {SDLK_AUDIOMUTE, KeyCode::Mute},
    {SDLK_AUDIOPLAY, KeyCode::MediaPlayPause},
    {SDLK_AUDIOSTOP, KeyCode::MediaStop},
    {SDLK_AUDIONEXT, KeyCode::MediaNext},
    {SDLK_AUDIOPREV, KeyCode::MediaPrevious},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LGUI, KeyCode::LeftMeta},
    {SDLK_RGUI, KeyCode::RightMeta},
    {SDLK_KP_MINUS, KeyCode::Minus},
    {SDLK_KP_PLUS, KeyCode::Equals},
}};

} // namespace

// SDLK_c lies two past SDLK_a, so it becomes the code two past KeyCode::A.
KeyCode ToKeyCode(std::int32_t symbol) {
    if (symbol >= SDLK_a && symbol <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + symbol - SDLK_a);
    if (symbol >= SDLK_0 && symbol <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + symbol - SDLK_0);
    // Several symbols may lead to one key: SDLK_RETURN and SDLK_RETURN2 both give Return.
    for (const auto& [sdl, key] : NamedKeys)
        if (sdl == symbol) return key;
    return KeyCode::Unknown;
}

// Not a full inverse of ToKeyCode: keypad minus becomes Minus, which comes back as SDLK_MINUS.
std::int32_t ToKeySymbol(KeyCode key) {
    if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + static_cast<int>(key) - static_cast<int>(KeyCode::A);
    if (key >= KeyCode::Digit0 && key <= KeyCode::Digit9)
        return SDLK_0 + static_cast<int>(key) - static_cast<int>(KeyCode::Digit0);
    // The first entry wins, so the preferred symbol must stand above its alternatives, as
    // SDLK_MUTE does above SDLK_AUDIOMUTE.
    for (const auto& [sdl, each] : NamedKeys)
        if (each == key) return sdl;
    return 0;
}

} // namespace Platform
