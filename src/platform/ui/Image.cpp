/*
 * Turns a sprite, a corner radius and a fill into at most one quad. The setters mark the geometry
 * dirty only when a stored value changes, and Populate reads those values together with the
 * current rect and colour.
 */
#include "platform/ui/Image.h"

#include "platform/ui/GraphicMeshBuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform {

void Image::SetSprite(Sprite sprite) {
    if (sprite.texture == _sprite.texture && sprite.rect == _sprite.rect) return;
    _sprite = std::move(sprite);
    MarkGeometryDirty();
}

void Image::SetCornerRadius(float units) {
    // Clamped before the comparison, so a negative radius on square corners is no change.
    units = std::max(units, 0.0f);
    if (units == _cornerRadius) return;
    _cornerRadius = units;
    MarkGeometryDirty();
}

void Image::SetFill(ImageFill fill) {
    if (fill == _fill) return;
    _fill = fill;
    MarkGeometryDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    MarkGeometryDirty();
}

void Image::Populate(GraphicMeshBuilder& builder) {
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform) return;
    const Rect rect = rectTransform->LocalRect();
    Rect uv{0, 0, 1, 1};
    if (_sprite.texture && _sprite.texture->Width() > 0 && _sprite.texture->Height() > 0) {
        const Rect pixels = _sprite.PixelRect();
        const float width = static_cast<float>(_sprite.texture->Width()),
                    height = static_cast<float>(_sprite.texture->Height());
        // From texture pixels to fractions: a rect 128 wide at x 64 in a texture 256 wide gives x
        // 0.25 and width 0.5.
        uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    }
    QuadShape shape{rect, _cornerRadius};
    Rect shown = rect;
    switch (_fill) {
    case ImageFill::Whole: break;
    case ImageFill::Horizontal:
        // The shape keeps the whole rect, so a rounded bar is cut straight at its fill, not rounded there.
        shown.width *= _fillAmount;
        // Cut by the same share as the rect, so the picture is cropped, not squeezed: at 0.25 a
        // 200 unit bar shows 50 units.
        uv.width *= _fillAmount;
        break;
    case ImageFill::Radial: shape.radialFill = _fillAmount; break;
    }
    // An empty fill adds no quad; Whole ignores the amount.
    if (_fillAmount <= 0 && _fill != ImageFill::Whole) return;
    builder.AddQuad(shown, uv, _sprite.texture, GetColour(), shape);
}

} // namespace Platform
