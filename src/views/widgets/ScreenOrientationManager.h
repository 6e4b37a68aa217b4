#pragma once

// The orientation policies of the screens: the phone screens stand upright, and VR lies on its left side.
class ScreenOrientationManager {
public:
    static void SetPortraitOnly();
    static void SetLandscapeForVr();
};
