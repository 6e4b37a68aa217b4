#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

#include <optional>

namespace Platform {

class RectTransform;

// A bar whose handle shows which part of a scroll view's content is in view (its size, a fraction of the bar)
// and where (its value, 0 at the start edge to 1 at the far one). Dragging the handle, or pressing the bar
// beside it (which brings the handle's centre there), sets the value; onValueChanged tells each change that is
// not suppressed. A ScrollView keeps it in step with its content. Main thread.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value, Notification notification = Notification::Send);
    // The handle's length as a fraction of the bar, 0 to 1.
    float HandleSize() const { return _size; }
    void SetHandleSize(float fraction);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* HandleRect() const;
    // The handle's parent is the track it moves along.
    void SetHandleRect(Ref<RectTransform> handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    bool Horizontal() const;
    bool Reversed() const;
    // Where the pointer lies along the track, 0 to 1 of its length; none when it cannot be told.
    std::optional<float> PointerFraction(const PointerEventData& data) const;
    void MoveHandleTo(float pointerFraction);
    void UpdateVisuals();

    float _value = 0;
    float _size = 0.2f;
    SliderDirection _direction = SliderDirection::BottomToTop;
    Ref<RectTransform> _handle;
    // Where along the handle it was grabbed, as a fraction of the track, so that it does not jump.
    float _grabOffset = 0;
};

} // namespace Platform
