#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "views/timeline/PreviewSpritesLoader.h"

#include <memory>
#include <optional>

// Keeps the preview sheet of the player's medium loaded in its loader: set up when enabled and again on each
// medium change while enabled. Main thread.
class TimelineSprite : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<TimelineSprite, ControlBehaviour>& m) {
        m.Field("playerModel", &TimelineSprite::playerModel);
    }

    // Set in the scene.
    Platform::Ref<PreviewSpritesLoader> spritesLoader;

    // The sheet's frame at `value` (0 to 1), or none while there is no picture.
    std::optional<Platform::Sprite> GetSprite(float value) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpLoader();

    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
};
