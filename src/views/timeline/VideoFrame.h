#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/timeline/TimelineSprite.h"

#include <string>

// The seek bar's drag preview: the sheet's frame and the time at a position. While it has no frame its
// picture is black under a spinner. Main thread.
class VideoFrame : public Platform::Component {
public:
    // Set in the scene.
    Platform::Ref<TimelineSprite> timelineSprite;
    Platform::Ref<Platform::Image> imagePreview1;
    Platform::Ref<Platform::Text> timeText;
    Platform::Ref<Platform::GameObject> loader;

    // `value` is 0 to 1 of the medium, `max` its duration in milliseconds.
    void SetValue(float value, float max);
    // The time text of the whole seconds at `value` of `max` milliseconds; 0 when that is no finite number.
    static std::string FormattedTimeOnProgress(float value, float max);

protected:
    void LateUpdate() override;
};
