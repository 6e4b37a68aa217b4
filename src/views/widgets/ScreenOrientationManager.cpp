/*
 * Sets which orientations autorotation may choose, then requests the matching one. Each policy
 * writes all four flags, so nothing set by the other policy survives a switch.
 */
#include "views/widgets/ScreenOrientationManager.h"

#include "platform/device/Screen.h"

using Platform::Screen;
using Platform::ScreenOrientation;

void ScreenOrientationManager::SetPortraitOnly() {
    Screen::SetAutorotateToPortrait(true);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(false);
    Screen::SetAutorotateToLandscapeRight(false);
    Screen::RequestOrientation(ScreenOrientation::Portrait);
}

void ScreenOrientationManager::SetLandscapeForVr() {
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(true);
    Screen::SetAutorotateToLandscapeRight(false);
    // Requested after the flags, when left landscape is the only orientation still allowed.
    Screen::RequestOrientation(ScreenOrientation::LandscapeLeft);
}
