#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "theme/ColorTheme.h"
#include "views/widgets/ShadowScrollUI.h"

#include <string>

namespace App::ScrollHints {

// A band at the top of a vertical scroll view while content lies above what is seen, and one at its bottom
// while content lies below, each with a chevron; holding a band scrolls the view that way and darkens it.
// `holder` is the scroll view's object; the bands go over its viewport, in the surface colour of what lies
// under them. Returns the hints' component, which belongs to the holder.
ShadowScrollUI& Add(Platform::GameObject& holder, Platform::ScrollView& view, ColorTheme::ColorId surface);

// The names of the two bands, for finding them.
inline const std::string UpName = "More Above";
inline const std::string DownName = "More Below";

} // namespace App::ScrollHints
