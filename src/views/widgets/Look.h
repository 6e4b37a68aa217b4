#pragma once

#include "platform/base/Math.h"

// The named sizes of the interface's look, in density-independent units, so that every screen shares one grid
// and one set of type sizes. Colours come from the theme.
namespace Vesk::Look {

// Everything is placed on this grid.
inline constexpr float Grid = 8;
inline constexpr float CornerRadius = 12;
// No control is smaller than this in either direction, so that a finger hits it.
inline constexpr float TouchTarget = 44;
inline constexpr float IconSize = 24;

inline constexpr float TitleTextSize = 20;
inline constexpr float BodyTextSize = 15;
inline constexpr float CaptionTextSize = 13;

// The one accent, for what is selected or in progress, in both themes.
inline constexpr Platform::Vec4 Accent{0x3D / 255.0f, 0x7B / 255.0f, 0xFF / 255.0f, 1};
// The player's picture stands on black, and its controls on soft gradients of it.
inline constexpr Platform::Vec4 PlayerBackground{0, 0, 0, 1};
inline constexpr Platform::Vec4 PlayerGradient{0, 0, 0, 0.55f};
inline constexpr Platform::Vec4 PlayerText{1, 1, 1, 1};
inline constexpr Platform::Vec4 PlayerSecondaryText{1, 1, 1, 0.7f};
// The unfilled part of a bar or slider on the picture.
inline constexpr Platform::Vec4 PlayerTrack{1, 1, 1, 0.3f};

} // namespace Vesk::Look
