#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class GameObject;

// Fades and disables a subtree at once: its alpha (0 to 1) multiplies the colours of every graphic below it;
// with interactable off the widgets below ignore input; with blocksRaycasts off pointers pass through its
// graphics. Groups nest: alphas multiply, flags combine with and. Main thread.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The combined values of the enabled groups on an object and above it: true when none says otherwise.
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed() const;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Platform
