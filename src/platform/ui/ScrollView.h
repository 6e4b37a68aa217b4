#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/EventHandlers.h"

namespace Platform {

class Camera;
class RectTransform;
class Scrollbar;

enum class ScrollAxes { Horizontal, Vertical, Both };

// Scrolls its content, a child of its viewport, by dragging, a fling that coasts on and slows after the release,
// and the mouse wheel; content dragged past its ends stretches and springs back within 0.1 s. A fling keeps
// 0.135 of its speed after one second, and a wheel step scrolls 40 units. Content shorter than the viewport keeps
// to its top (or left) edge. The viewport is its own rect; a RectMask on it clips the content, and rows that
// leave it are culled as any masked graphic is. Lengths are in units, speeds in units a second, times unscaled.
// onValueChanged tells the normalised position after each move. A drag that begins on a button inside it scrolls and
// takes the press from the button, so the button does not click. Main thread.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Event<Vec2> onValueChanged;

    RectTransform* Content() const;
    void SetContent(Ref<RectTransform> content);
    // Its own rect.
    RectTransform* Viewport() const;
    void SetAxes(ScrollAxes axes) { _axes = axes; }

    // Optional bars that show and drag the position along each axis; the view sets their handle sizes.
    void SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar);

    Vec2 Velocity() const { return _velocity; }
    bool Dragging() const { return _dragging; }
    // 0 at the left and bottom ends, 1 at the right and top ones; 0 along an axis the content does not overfill.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The content's and viewport's rects in the viewport's space.
    Rect ContentBounds(Vec2 shift = Vec2(0)) const;
    Rect ViewBounds() const;
    // How far the content must move to fill the view again had it moved by `shift`.
    Vec2 CalculateOffset(Vec2 shift) const;
    bool Scrolls(int axis) const;
    void SetContentPosition(Vec2 position);
    const Camera* EventCamera(const PointerEventData& data) const;
    void UpdateScrollbars();

    Ref<RectTransform> _content;
    ScrollAxes _axes = ScrollAxes::Vertical;

    Ref<Scrollbar> _scrollbars[2];
    Vec2 _velocity{0};
    bool _dragging = false;
    Vec2 _pointerStart{0};
    Vec2 _contentStart{0};
    Vec2 _previousPosition{0};
};

} // namespace Platform
