#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class Camera;
class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
enum class SliderValues { Continuous, WholeNumbers };

// A value between a minimum and a maximum, set by pressing anywhere along the slider (the handle jumps there)
// or dragging its handle (which keeps where it was grabbed), and by the arrow keys while selected. It shows the
// value by stretching its fill rect from the start edge and by placing its handle rect along its parent; both
// are optional. Every change of the value goes through Set, which a subclass may override (a value that glides,
// say); a subclass may also override the pointer handlers (a seek bar that previews while held), calling these.
// onValueChanged tells each change that is not suppressed. Main thread.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, Notification::Send); }
    void SetValueWithoutNotify(float value) { Set(value, Notification::Suppress); }
    // The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    SliderValues Values() const { return _values; }
    void SetValues(SliderValues values);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    RectTransform* FillRect() const;
    void SetFillRect(Ref<RectTransform> rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(Ref<RectTransform> rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void OnEnable() override;

    // Every change of the value passes here: clamped to the range, rounded when whole, then shown and told.
    virtual void Set(float value, Notification notification);
    // Moves the value to where the pointer is along the slider.
    void UpdateDrag(const PointerEventData& data);
    void UpdateVisuals();

private:
    bool Horizontal() const;
    bool Reversed() const;
    // The rect the pointer's place is measured in: the handle's parent, else the fill's, else the slider's.
    RectTransform* TrackRect() const;
    static const Camera* PressCamera(const PointerEventData& data);
    float Clamped(float value) const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    SliderValues _values = SliderValues::Continuous;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    // Where in the handle it was grabbed, in the track's units, so that it does not jump under the finger.
    Vec2 _grabOffset{0};
};

} // namespace Platform
