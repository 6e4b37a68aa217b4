#pragma once

// The code points of the icon font's symbols that the screens use, by what they show, so that a symbol means
// the same on every screen.
namespace Vesk::Icons {

inline constexpr char32_t Back = 0xE5C4;
inline constexpr char32_t Close = 0xE5CD;
inline constexpr char32_t Compass = 0xE87A;
inline constexpr char32_t Gyro = 0xE84D;
inline constexpr char32_t Settings = 0xE8B8;
inline constexpr char32_t Vr = 0xF082;
inline constexpr char32_t Chevron = 0xE5CC;
inline constexpr char32_t ChevronDown = 0xE5CF;
inline constexpr char32_t ChevronUp = 0xE5CE;
inline constexpr char32_t Loading = 0xE863;
inline constexpr char32_t Play = 0xE037;
inline constexpr char32_t Recenter = 0xE55C;
inline constexpr char32_t GazeOn = 0xE8F4;
inline constexpr char32_t GazeOff = 0xE8F5;
inline constexpr char32_t Previous = 0xE408;
inline constexpr char32_t Next = 0xE409;
inline constexpr char32_t OpenInNew = 0xE89E;
inline constexpr char32_t Refresh = 0xE5D5;
inline constexpr char32_t PhotoLibrary = 0xE413;
inline constexpr char32_t FolderOpen = 0xE2C8;

} // namespace Vesk::Icons
