#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Vesk::Views::Player {

// The volume slider (0 to 1), the mute switch (on: muted) and the speaker icon that shows which, as a sprite
// or as a font icon. The VolumeMediator on the same object connects them to the volume model. Main thread.
class VolumeView : public Platform::Component {
public:
    struct Parts {
        Platform::Ref<Platform::Slider> slider;
        Platform::Ref<Platform::Toggle> muteToggle;
        Platform::Ref<Platform::Image> soundIcon;
        Platform::Sprite soundOnSprite;
        Platform::Sprite soundOffSprite;
        // The speaker as a font icon, in place of or beside the image.
        Platform::Ref<Platform::Icon> soundGlyph;
        char32_t soundOnGlyph = VolumeUpGlyph;
        char32_t soundOffGlyph = VolumeOffGlyph;
    };

    static constexpr char32_t VolumeUpGlyph = 0xE050;
    static constexpr char32_t VolumeOffGlyph = 0xE04F;

    // The parts are set once the controls exist; the mediator reads them when it starts.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Shows the values without raising the controls' change events, so that the model's change never loops
    // back into it.
    void Set(float volume, bool muted);

private:
    Parts _parts;
};

} // namespace Vesk::Views::Player
