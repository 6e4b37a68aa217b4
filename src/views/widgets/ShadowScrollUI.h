#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

// Shows a hint at the top of a vertical scroll view while content lies above what is seen, and one at the bottom
// while content lies below; holding a hint scrolls one viewport height a second of scaled time. Main thread.
class ShadowScrollUI : public Platform::Component {
public:
    ShadowScrollUI(Platform::Ref<Platform::ScrollView> scrollRect, Platform::Ref<Platform::GameObject> upScroll,
                   Platform::Ref<Platform::GameObject> downScroll);

    // Bound to pressing and releasing the hints.
    void StartScrollUp() { bScrollUp = true; }
    void EndScrollUp() { bScrollUp = false; }
    void StartScrollDown() { bScrollDown = true; }
    void EndScrollDown() { bScrollDown = false; }

    // The rect's height in its own units; 0 without a rect.
    static float GetHeight(const Platform::RectTransform* rect);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Platform::Ref<Platform::ScrollView> scrollRect;
    Platform::Ref<Platform::GameObject> upScroll;
    Platform::Ref<Platform::GameObject> downScroll;
    bool bScrollUp = false;
    bool bScrollDown = false;
};
