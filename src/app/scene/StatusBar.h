#pragma once

namespace Platform {
class GameObject;
class RectTransform;
} // namespace Platform

namespace App {

// The device's status bar: the time at the start, then the battery, the Wi-Fi and the cellular signal at the
// end, in the theme's text colour. It fills the width of its parent and is `Height` units high.
class StatusBar {
public:
    static constexpr float Height = 24;

    static Platform::RectTransform& Build(Platform::GameObject& parent);
};

} // namespace App
