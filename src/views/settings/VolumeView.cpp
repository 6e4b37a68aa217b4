/*
 * Writes volume and mute state into whichever controls are set, and registers the view type for
 * lookup.
 */
#include "views/settings/VolumeView.h"
#include "views/settings/VolumeViewLookup.h"

namespace Vesk::Views::Player {

void VolumeView::Set(float volume, bool muted) {
    // The volume is shown even when muted: Set(0.4, true) puts the slider at 0.4 and shows the off
    // icon.
    if (Platform::Slider* slider = _parts.slider.Get()) slider->SetValueWithoutNotify(volume);
    if (Platform::Toggle* toggle = _parts.muteToggle.Get()) toggle->SetIsOn(muted, Platform::Notification::Suppress);
    if (Platform::Image* icon = _parts.soundIcon.Get())
        icon->SetSprite(muted ? _parts.soundOffSprite : _parts.soundOnSprite);
    if (Platform::Icon* glyph = _parts.soundGlyph.Get())
        glyph->SetCodePoint(muted ? _parts.soundOffGlyph : _parts.soundOnGlyph);
}

} // namespace Vesk::Views::Player

namespace Vesk::Views::Player {

void AddVolumeViewLookup(Wendle::Integration::ComponentConfigurator& views) { views.AddView<VolumeView>(); }

} // namespace Vesk::Views::Player
