#pragma once

namespace Platform {

class AxisEventData;
class BaseEventData;
class PointerEventData;

// The events of the UI. A component receives one by implementing its interface; the event system sends it to
// the object a pointer or the selection points at, or to the first object up its parent chain with an enabled
// component that implements it (see EventDispatch). Handlers run on the main thread and may change the scene.

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

// Hover: every object from the hovered one up to the canvas gets enter when the pointer arrives and exit when
// it leaves for somewhere outside it.
class IPointerEnterHandler : public virtual IEventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Press and release go to the object that took the press; click follows the release when it happens over
// the same click handler and nothing dragged in between.
class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Sent at the press to the object that would take a drag, before it is known whether one follows.
class IInitializePotentialDragHandler : public virtual IEventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
// Dragging: begin once the pointer moved the drag threshold from the press, drag at each move, end at the
// release. The first handler of drag up from the pressed object takes all three.
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Sent up from the object under the pointer when a drag ends there.
class IDropHandler : public virtual IEventHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;
};
// The mouse wheel, up from the object under the pointer.
class IScrollHandler : public virtual IEventHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Selection: the selected object gets update-selected every step, select and deselect when it changes, and
// move, submit and cancel from the navigation keys and buttons.
class IUpdateSelectedHandler : public virtual IEventHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
class ISelectHandler : public virtual IEventHandler {
public:
    virtual void OnSelect(BaseEventData& data) = 0;
};
class IDeselectHandler : public virtual IEventHandler {
public:
    virtual void OnDeselect(BaseEventData& data) = 0;
};
class IMoveHandler : public virtual IEventHandler {
public:
    virtual void OnMove(AxisEventData& data) = 0;
};
class ISubmitHandler : public virtual IEventHandler {
public:
    virtual void OnSubmit(BaseEventData& data) = 0;
};
class ICancelHandler : public virtual IEventHandler {
public:
    virtual void OnCancel(BaseEventData& data) = 0;
};

} // namespace Platform
