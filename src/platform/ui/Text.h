#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextStyle.h"

#include <memory>
#include <string>

namespace Platform {

class TextAtlasEntry;

// Plain text in its rect, drawn in its colour (see TextStyle for the font, wrapping and ellipsis). The text is
// UTF-8; invalid sequences show as U+FFFD, and markup shows as typed, so a title from outside is safe.
// Setting what it already shows costs nothing. It is drawn into pixels, at the canvas's density, only when
// its words, style or rect size change; a culled text drops them. As a layout element its preferred width
// is that of its longest line and its preferred height that of its lines at its rect's width. Main thread.
class Text : public Graphic, public ILayoutElement {
public:
    explicit Text(TextStyle style = {});
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);
    void SetFontFamily(std::string family);
    void SetFontSize(float units);
    void SetWeight(FontWeight weight);
    void SetAlignment(Alignment alignment);
    void SetWrap(TextWrap wrap);

    // Lines as last drawn (0 before the first drawing).
    int LineCount() const { return _lineCount; }
    // The width in units of the drawn lines' box as last drawn.
    float DrawnWidth() const { return _drawnWidth; }

    void CalculateLayoutInput(Axis axis) override;
    float PreferredSize(Axis axis) const override { return _preferred[AxisIndex(axis)]; }
    void Populate(GraphicMeshBuilder& builder) override;

protected:
    void OnCulledChanged(bool culled) override;

private:
    struct RenderKey {
        TextStyle style;
        float pixelsPerUnit = 0;
        Vec2 box{0};
        bool operator==(const RenderKey&) const = default;
    };
    void Changed();

    std::string _text;
    TextStyle _style;
    float _preferred[2] = {0, 0};
    // Measures kept until the text or style changes: the natural width, and the height at a width.
    float _measuredPixelsPerUnit = 0;
    Vec2 _naturalSize{-1};
    float _heightWidth = -1;
    float _heightAtWidth = 0;
    std::shared_ptr<TextAtlasEntry> _entry;
    RenderKey _renderedKey;
    Vec2 _origin{0};
    Vec2 _logicalSize{0};
    Vec2 _bitmapSize{0};
    bool _alignedToWidth = false;
    int _lineCount = 0;
    float _drawnWidth = 0;
};

} // namespace Platform
