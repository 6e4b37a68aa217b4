#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

// The panel of the player's controls: it shows the controls that only a playable medium has (none for a
// photo), passes the seek bar's seeks on as SeekTo, and lends the bar the playback state. Main thread.
class PlayerPanel : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<PlayerPanel, ControlBehaviour>& m) {
        m.Field("model", &PlayerPanel::model);
    }

    // Set in the scene: active exactly while the medium is playable.
    std::vector<Platform::Ref<Platform::GameObject>> videoControls;

    // Emits SeekTo with `value`, a fraction of the duration, as it is.
    void Seek(float value);

    bool IsPlaying() const { return model->IsPlaying; }
    // 0 to 1.
    float Progress() const { return model->PlaybackProgress; }
    std::string FormattedTime() const { return model->FormattedTime(); }
    float DurationMs() const { return model->DurationMs; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::shared_ptr<Vesk::Models::PlayerModel> model;
};
