#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// How much of an image shows.
enum class ImageFill {
    Whole,
    Horizontal, // from the left edge, FillAmount of the width (a progress bar)
    Radial,     // clockwise from the top, FillAmount of the turn around the centre (a countdown ring)
};

// A sprite (or, without one, plain colour) stretched over its rect and tinted by its colour, with corners
// rounded to CornerRadius units (anti-aliased, transparent outside) and optionally filled in part. Setting
// what it already shows costs nothing. It holds the sprite's texture while it has it; a culled image still
// does, so the owner of a decoded picture listens to culledChanged to let it go. Main thread.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float units);
    ImageFill Fill() const { return _fill; }
    void SetFill(ImageFill fill);
    // 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Populate(GraphicMeshBuilder& builder) override;

private:
    Sprite _sprite;
    float _cornerRadius = 0;
    ImageFill _fill = ImageFill::Whole;
    float _fillAmount = 1;
};

} // namespace Platform
