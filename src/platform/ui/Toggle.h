#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class ToggleGroup;

// A widget that is on or off, flipped by a click or a submit; its graphic (a check mark, say) is shown while it
// is on. In a group, turning one on turns the others off, and the group may keep the last one from going off.
// onValueChanged tells each change. Main thread.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on, Notification notification = Notification::Send);

    Graphic* Check() const;
    void SetCheck(Ref<Graphic> graphic);
    ToggleGroup* Group() const;
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Flip();
    void ShowCheck();

    bool _isOn = false;
    Ref<Graphic> _check;
    Ref<ToggleGroup> _group;
};

} // namespace Platform
