#pragma once

#include "framework/context/ModelBase.h"

namespace Vesk::Models {

// The app's volume changed.
struct VolumeChanged {};

// The app's volume, 0 to 1, with mute. It is not stored: every run starts at the default, and the system
// volume bridge brings it in line with the device. Announces only real changes. Main thread only.
class VolumeModel : public Wendle::Model::ModelBase {
public:
    static constexpr float MutedVolume = 0.0f;
    static constexpr float DefaultVolume = 0.5f;

    float Volume() const { return _volume; }
    bool IsMuted() const;

    // Limited to 0 to 1; a volume above 0 is also kept for unmuting. An undefined value is ignored.
    void SetVolume(float value);
    // Mutes, or restores the last volume above 0.
    void SetMute(bool mute);

private:
    float _volume = DefaultVolume;
    float _cachedVolume = DefaultVolume;
};

} // namespace Vesk::Models
