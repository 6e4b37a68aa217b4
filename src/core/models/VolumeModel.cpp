#include "core/models/VolumeModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vesk::Models {
namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest positive floats near 0.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

} // namespace

bool VolumeModel::IsMuted() const { return Approximately(_volume, MutedVolume); }

void VolumeModel::SetVolume(float value) {
    if (std::isnan(value)) return;
    const float limited = std::clamp(value, 0.0f, 1.0f);
    if (Approximately(limited, _volume)) return;
    _volume = limited;
    if (limited > 0) _cachedVolume = limited;
    Emit<VolumeChanged>();
}

void VolumeModel::SetMute(bool mute) {
    if (mute == IsMuted()) return;
    SetVolume(mute ? MutedVolume : _cachedVolume);
}

} // namespace Vesk::Models
