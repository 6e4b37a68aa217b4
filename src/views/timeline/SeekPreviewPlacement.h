#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "views/timeline/Timeline.h"

// Holds the seek bar's preview over its handle, inside the bar's ends, and shows it only while the handle is
// held or the bar waits for the seek. Main thread.
class SeekPreviewPlacement : public Platform::Component {
public:
    // Set in the scene.
    Platform::Ref<Timeline> timeline;
    Platform::Ref<Platform::RectTransform> preview;

protected:
    void LateUpdate() override;
};
