#pragma once

#include "platform/device/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

// Keeps a screen's top bar, content and bottom bar clear of notches and rounded corners: the bars' inner anchors
// and the content's outer ones move in by the safe area's top and bottom insets. Each application starts again
// from the anchors the screen was built with, on the first frame, after each re-enabling and at each change of
// orientation, so insets never add up. Side insets are left alone. Main thread.
class SafeAreaLayout : public Platform::Component {
public:
    struct Parts {
        Platform::Ref<Platform::RectTransform> topContainer;    // optional
        Platform::Ref<Platform::RectTransform> middleContainer; // required when either bar is set
        Platform::Ref<Platform::RectTransform> bottomContainer; // optional
    };

    explicit SafeAreaLayout(Parts parts);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    Platform::Ref<Platform::RectTransform> topContainer;
    Platform::Ref<Platform::RectTransform> middleContainer;
    Platform::Ref<Platform::RectTransform> bottomContainer;
    Platform::Vec2 originalTopMin{0};
    Platform::Vec2 originalBottomMax{0};
    Platform::Vec2 originalMiddleMin{0};
    Platform::Vec2 originalMiddleMax{0};
    Platform::Rect lastSafeArea;
    Platform::ScreenOrientation lastOrientation = Platform::ScreenOrientation::Unknown;
};
