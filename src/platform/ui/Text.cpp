/*
 * Measures a string for layout and draws it as one quad from a bitmap kept in an atlas. The
 * setters compare first and then go through Changed, which drops the atlas entry and the cached
 * sizes and marks the layout dirty. CalculateLayoutInput refills the sizes, where -1 means not yet
 * measured, and Populate renders again when it has no valid entry or its render key differs.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicMeshBuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextLayout.h"

#include <cmath>

namespace Platform {

Text::Text(TextStyle style) : _style(std::move(style)) {}
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetStyle(TextStyle style) {
    if (style == _style) return;
    _style = std::move(style);
    Changed();
}

void Text::SetFontFamily(std::string family) {
    // Like the setters below, edits a copy and hands it to SetStyle, whose comparison makes
    // setting the same value cost no new layout or render.
    TextStyle style = _style;
    style.family = std::move(family);
    SetStyle(std::move(style));
}

void Text::SetFontSize(float units) {
    TextStyle style = _style;
    style.size = units;
    SetStyle(std::move(style));
}

void Text::SetWeight(FontWeight weight) {
    TextStyle style = _style;
    style.weight = weight;
    SetStyle(std::move(style));
}

void Text::SetAlignment(Alignment alignment) {
    TextStyle style = _style;
    style.alignment = alignment;
    SetStyle(std::move(style));
}

void Text::SetWrap(TextWrap wrap) {
    TextStyle style = _style;
    style.wrap = wrap;
    SetStyle(std::move(style));
}

void Text::Changed() {
    // The render key holds the style, scale and box but not the string, so dropping the entry is
    // what makes a changed text render again.
    _entry.reset();
    _naturalSize = Vec2(-1);
    _heightWidth = -1;
    MarkLayoutDirty();
}

void Text::CalculateLayoutInput(Axis axis) {
    const Canvas* canvas = GetCanvas();
    const float pixelsPerUnit = canvas ? canvas->PixelsPerUnit() : 1;
    if (pixelsPerUnit != _measuredPixelsPerUnit) {
        _measuredPixelsPerUnit = pixelsPerUnit;
        _naturalSize = Vec2(-1);
        _heightWidth = -1;
    }
    if (_naturalSize.x < 0) _naturalSize = TextLayout::Measure(_text, _style, pixelsPerUnit, -1);
    if (axis == Axis::Horizontal) {
        _preferred[0] = _naturalSize.x;
        return;
    }
    const RectTransform* rect = GetRectTransform();
    // The height depends on the width the rect has now, so the horizontal layout must be settled
    // before the vertical axis is asked for.
    const float width = rect ? rect->Size().x : 0;
    // Text that fits on its unwrapped lines keeps its natural height. With a natural size of 200
    // by 20, a width of 300 gives 20, while a width of 120 is measured again with wrapping.
    if (_style.wrap == TextWrap::NoWrap || width <= 0 || width >= _naturalSize.x) {
        _preferred[1] = _naturalSize.y;
        return;
    }
    if (width != _heightWidth) {
        _heightWidth = width;
        _heightAtWidth = TextLayout::Measure(_text, _style, pixelsPerUnit, width).y;
    }
    _preferred[1] = _heightAtWidth;
}

void Text::Populate(GraphicMeshBuilder& builder) {
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform || _text.empty()) return;
    const Rect rect = rectTransform->LocalRect();
    const float pixelsPerUnit = builder.PixelsPerUnit();
    const RenderKey key{_style, pixelsPerUnit, {rect.width, rect.height}};
    if (!_entry || !_entry->Valid() || !(key == _renderedKey)) {
        _entry.reset();
        const TextBitmap bitmap = TextLayout::Render(_text, _style, pixelsPerUnit, key.box);
        _renderedKey = key;
        _origin = bitmap.origin;
        _logicalSize = bitmap.logicalSize;
        _bitmapSize = {bitmap.width, bitmap.height};
        _alignedToWidth = bitmap.alignedToWidth;
        _lineCount = bitmap.lineCount;
        _drawnWidth = bitmap.logicalSize.x / pixelsPerUnit;
        // With nothing to draw the entry stays empty, so the next Populate renders again.
        if (bitmap.width == 0 || bitmap.height == 0) return;
        _entry = builder.Atlas().Place(bitmap.width, bitmap.height, bitmap.pixels);
        if (!_entry) {
            builder.ReportAtlasFull();
            return;
        }
    }
    // Where the layout's origin (the top-left corner of its lines' box) goes in the rect, in units, y up.
    const Vec2 logical = _logicalSize / pixelsPerUnit;
    // Lines already aligned to the box's width must not be shifted a second time. Otherwise a
    // 120-unit line box in a 200-unit rect leaves 80 spare, and a fraction of 0.5 moves it right
    // by 40.
    const float spareX = _alignedToWidth ? 0 : rect.width - logical.x;
    const float spareY = rect.height - logical.y;
    Vec2 topLeft{rect.x + spareX * AlignmentFraction(_style.alignment, Axis::Horizontal),
                 rect.y + rect.height - spareY * AlignmentFraction(_style.alignment, Axis::Vertical)};
    // The origin is in pixels with y down and the rect in units with y up, hence the opposite
    // signs. Snapping comes last, after all the offsets, so that the quad's corner itself lands on
    // a pixel.
    const Vec2 bitmapTopLeft = builder.SnapToPixel(topLeft + Vec2(-_origin.x, _origin.y) / pixelsPerUnit);
    const Vec2 size = _bitmapSize / pixelsPerUnit;
    builder.AddText({bitmapTopLeft.x, bitmapTopLeft.y - size.y, size.x, size.y}, _entry->Uv(), _entry->Page(),
                    GetColour());
}

void Text::OnCulledChanged(bool culled) {
    // Gives up the atlas entry while the text is out of view; the next Populate finds none and
    // renders the bitmap afresh.
    if (culled) _entry.reset();
}

} // namespace Platform
