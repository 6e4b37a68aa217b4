/*
 * SetValue writes the time text and the frame for a position, and LateUpdate then derives the
 * spinner and the picture's colour from whether a frame is there.
 */
#include "views/timeline/VideoFrame.h"

#include "media/TimeUtil.h"
#include "views/timeline/PreviewLoadingState.h"

#include <algorithm>
#include <cmath>
#include <limits>

void VideoFrame::SetValue(float value, float max) {
    if (Platform::Text* text = timeText.Get()) text->SetText(FormattedTimeOnProgress(value, max));
    if (Platform::Image* image = imagePreview1.Get()) {
        const TimelineSprite* sheet = timelineSprite.Get();
        auto sprite = sheet ? sheet->GetSprite(value) : std::nullopt;
        // The empty sprite clears the frame shown before, so that LateUpdate finds no texture and
        // goes to black.
        image->SetSprite(sprite.value_or(Platform::Sprite{}));
    }
}

std::string VideoFrame::FormattedTimeOnProgress(float value, float max) {
    float seconds = max / 1000;
    if (std::isnan(seconds)) seconds = 0;
    float product = seconds * value;
    // An infinite duration times 0 is NaN, and a huge one can overflow; both read as 0.
    if (!std::isfinite(product)) product = 0;
    // Beyond an int the text would be no time anyone seeks to; the clamp keeps the conversion defined.
    const double whole = std::trunc(static_cast<double>(product));
    // The bounds are doubles because a float would round the largest int up to 2147483648, which
    // no longer fits an int.
    const double bounded = std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return TimeUtil::FormatTime(static_cast<int>(bounded));
}

void VideoFrame::LateUpdate() { PreviewLoadingState::Show(imagePreview1.Get(), loader.Get()); }
