#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>

// The medium's title in the player's header, shortened to fit: more than 42 UTF-16 units show as the first 40
// and "...". It follows the medium from its start for as long as the app runs, also while hidden. Main thread.
class CurrentVideoTitle : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<CurrentVideoTitle, ControlBehaviour>& m) {
        m.Field("playerModel", &CurrentVideoTitle::playerModel);
    }

    static constexpr std::size_t LongestTitle = 42;
    static constexpr std::size_t ShortenedLength = 40;

    // Set in the scene.
    Platform::Ref<Platform::Text> textTitle;

    // The title as shown. A character of two UTF-16 units is never cut in two: the cut moves before it.
    static std::string Shorten(std::string_view title);

protected:
    void Start() override;

private:
    void Refresh();

    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
};
