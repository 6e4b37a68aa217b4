#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Vesk::Views {

// The playback position and the medium's duration as two texts, written each frame. Main thread.
class PlaybackTimeView : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<PlaybackTimeView, ControlBehaviour>& m) {
        m.Field("playerModel", &PlaybackTimeView::playerModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::Text> playbackTimeText;
    Platform::Ref<Platform::Text> mediaDurationText;

protected:
    void Update() override {
        if (Platform::Text* text = playbackTimeText.Get()) text->SetText(playerModel->PlaybackTime());
        if (Platform::Text* text = mediaDurationText.Get()) text->SetText(playerModel->MediaDuration());
    }

private:
    std::shared_ptr<Models::PlayerModel> playerModel;
};

} // namespace Vesk::Views
