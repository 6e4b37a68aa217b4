#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "theme/ColorTheme.h"

class ThemeManager;

// The base of the elements that follow the theme manager: when created, an element takes the manager's current
// theme (when it has one) and subscribes to its loads until it is destroyed. Without a manager it keeps the
// colours the scene gave it. Main thread.
class ThemeBaseElement : public Platform::Component {
protected:
    // A subclass with a creation hook of its own calls this first.
    void Awake() override;
    // Colours the element's graphics from the theme; nothing in the base.
    virtual void ApplyTheme(const ColorTheme& theme);

    void OnDestroy() final;

private:
    // The subscription is removed only from the manager it was made with: another manager's id of the same
    // number belongs to someone else.
    Platform::Ref<ThemeManager> _subscribedTo;
    int _subscription = 0;
};
