/*
 * Keeps one medium and the index of its current source, from which the addresses and analytics
 * records are derived on demand. Setting a medium picks a source by bit rate before listeners hear
 * of it. A pick by level moves the index and stores a preferred rate, which the next automatic
 * choice reads back. The outcome methods send a record to analytics and then signal, leaving
 * medium and index alone. Signals come last in each method, so handlers see the finished state.
 */
#include "core/models/PlayerModel.h"

#include "analytics/VeskAnalytics.h"
#include "media/MediaUrlUtil.h"
#include "media/TimeUtil.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"

#include <cmath>
#include <limits>

namespace Vesk::Models {
namespace {

using Analytics::VeskAnalytics;
using Platform::Log::Info;

// Milliseconds as a clock text. Whole seconds are taken toward zero; a negative, undefined or infinite time
// shows as 0, and one beyond the integer range as the largest time that fits.
std::string TimeText(double milliseconds) {
    // 61,999 ms gives 61.999 s and shows as 61 s. Both range checks come before the cast, because
    // converting a double that does not fit an int is undefined.
    const double seconds = milliseconds / 1000.0;
    if (!std::isfinite(seconds) || seconds < 0) return TimeUtil::FormatTime(0);
    constexpr double largest = std::numeric_limits<int>::max();
    return TimeUtil::FormatTime(seconds >= largest ? std::numeric_limits<int>::max() : static_cast<int>(seconds));
}

} // namespace

// With a medium set, the reference leads into the model: ClearMedia ends its life and SetMedia
// replaces what it shows, so copy whatever must outlast them.
const Data::MediaInfo& PlayerModel::CurrentMedia() const {
    static const Data::MediaInfo empty;
    return _currentMedia ? *_currentMedia : empty;
}

std::int32_t PlayerModel::QualityCount() const {
    if (!_currentMedia || !_currentMedia->sources) return 0;
    return static_cast<std::int32_t>(_currentMedia->sources->size());
}

std::string PlayerModel::CurrentMediaTitle() const {
    return _currentMedia ? _currentMedia->title.value_or("") : std::string();
}

// An absent medium, an absent list and an empty list all count as 0 sources, so even index 0 then
// yields null. The pointer leads into the medium's own list and must not be kept across a change
// of medium.
const Data::MediaSource* PlayerModel::CurrentSource() const {
    if (_currentQuality < 0 || _currentQuality >= QualityCount()) return nullptr;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): QualityCount() is 0 without sources
    return &(*_currentMedia->sources)[static_cast<std::size_t>(_currentQuality)];
}

std::string PlayerModel::CurrentMediaUrl() const {
    const auto* source = CurrentSource();
    return source ? source->url.value_or("") : std::string();
}

std::optional<std::string> PlayerModel::CurrentAudioUrl() const {
    const auto* source = CurrentSource();
    return source ? source->audioUrl : std::nullopt;
}

float PlayerModel::AspectRatio() const {
    if (FrameHeight == 0) return 1;
    // The casts come before the division: 1920 by 1080 gives about 1.78, where integer division
    // would give 1.
    return static_cast<float>(FrameWidth) / static_cast<float>(FrameHeight);
}

std::string PlayerModel::FormattedTime() const { return PlaybackTime() + "/" + MediaDuration(); }

std::string PlayerModel::PlaybackTime() const { return TimeText(CurrentTimeMs); }

std::string PlayerModel::MediaDuration() const { return TimeText(DurationMs); }

std::string PlayerModel::FormattedTimeAtProgress(float progress) const {
    // A duration of 90,000 ms at progress 0.5 gives 45,000 ms, shown as 45 seconds.
    return TimeText(static_cast<double>(DurationMs) * progress);
}

void PlayerModel::SetMedia(Data::MediaInfo info, bool isPlayable) {
    Info("[PlayerModel] LoadMedia: {}", info.title.value_or(""));
    _currentMedia = std::move(info);
    // Reset before the choice, which returns early for a medium without sources and would
    // otherwise leave the previous medium's index in place.
    _currentQuality = 0;
    IsPlayable = isPlayable;
    SwitchToNearestQuality();
    Emit<MediaChanged>();
}

void PlayerModel::SwitchToNearestQuality() {
    if (!_currentMedia || !_currentMedia->sources || _currentMedia->sources->empty()) return;
    // Read from the store on every choice, so a rate saved by SelectQuality, in this run or an
    // earlier one, decides here.
    _preferredBitrate = Platform::Preferences::Store().GetFloat(BitrateKey, DefaultPreferredBitrate);
    const auto& sources = *_currentMedia->sources;
    const double duration = _currentMedia->duration;
    std::int32_t chosen = 0;
    double nearest = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Without a duration a size says nothing about the rate.
        const double rate = sources[i].bitrate > 0 ? sources[i].bitrate
                            : duration > 0         ? sources[i].size / duration
                                                   : 0.0;
        // With 5,000,000 preferred, rates of 2, 6 and 8 million lie 3, 1 and 3 million away, so
        // index 1 wins. With the default of 1e9 the same list yields index 2, the highest rate.
        const double distance = std::abs(rate - _preferredBitrate);
        // The first source seeds the comparison. The strict test lets the earlier of two equally
        // near sources win.
        if (i == 0 || distance < nearest) {
            chosen = static_cast<std::int32_t>(i);
            nearest = distance;
        }
    }
    _currentQuality = chosen;
}

void PlayerModel::SelectQuality(std::int32_t level) {
    if (!_currentMedia) return;
    if (level < 0 || level >= QualityCount()) {
        Platform::Log::Warning("[PlayerModel] SelectQuality: {} is outside the {} sources", level, QualityCount());
        return;
    }
    const std::int32_t previous = _currentQuality;
    _currentQuality = level;
    const auto& source = *CurrentSource();
    // A medium whose duration is not known counts as one second long here, unlike in the source choice.
    const double duration = _currentMedia->duration < 1 ? 1 : _currentMedia->duration;
    const double rate = source.bitrate > 0 ? source.bitrate : source.size / duration;
    // A source with neither rate nor size gives 0 and keeps the former preference, which is then
    // written back unchanged.
    if (rate > 0) _preferredBitrate = static_cast<float>(rate);
    Platform::Preferences::Store().SetFloat(BitrateKey, _preferredBitrate);
    // Picking the level that already plays still stores its rate above, but it is no change to
    // report or signal.
    if (level == previous) return;
    VeskAnalytics::MediaEvents::QualityChange(QualityRecord());
    Emit<QualityChanged>();
}

void PlayerModel::MarkCurrentSourceError() {
    if (!_currentMedia || _currentQuality < 0 || _currentQuality >= QualityCount()) return;
    (*_currentMedia->sources)[static_cast<std::size_t>(_currentQuality)].error = true;
}

void PlayerModel::SetPlaybackSuccess() {
    Info("[PlayerModel] SetPlaybackSuccess");
    VeskAnalytics::MediaEvents::MediaPlaySuccess(MediaRecord());
    Emit<PlaybackSuccess>();
}

void PlayerModel::SetPlaybackFailed(MultiMediaPlayer::PlaybackErrorType type) {
    Info("[{0}] SetPlaybackFailed: {1}", "PlayerModel", type);
    // Set before the signal, so that handlers of PlaybackFailed can read it through LastErrorType.
    // The analytics record does not carry it; its error text comes from the medium.
    _lastErrorType = type;
    VeskAnalytics::MediaEvents::MediaPlayFail(MediaRecord());
    Emit<PlaybackFailed>();
}

void PlayerModel::SetPlaybackEnded() {
    Info("[PlayerModel] SetPlaybackEnded");
    VeskAnalytics::MediaEvents::MediaPlayEnd(MediaRecord());
    Emit<PlaybackEnded>();
}

void PlayerModel::ClearMedia() {
    Info("[PlayerModel] ClearMedia");
    _currentMedia.reset();
    _currentQuality = 0;
    IsPlayable = false;
    // Emitted even if no medium was set; handlers already find HasMedia false.
    Emit<MediaCleared>();
}

bool PlayerModel::IsLocalFile() const { return Utils::MediaUrlUtil::IsLocalSource(CurrentMediaUrl()); }

Analytics::AnalyticsMediaInfo PlayerModel::MediaRecord() const {
    if (!_currentMedia) return {};
    const auto url = CurrentMediaUrl();
    return {VeskAnalytics::GetMediaSourceType(url), VeskAnalytics::GetMediaFileExtension(url), url,
            _currentMedia->error.value_or("")};
}

Analytics::AnalyticsQualityChangeInfo PlayerModel::QualityRecord() const {
    if (!_currentMedia) return {};
    const auto url = CurrentMediaUrl();
    const auto* source = CurrentSource();
    // An absent title means there is no current source; a source without a title gives the empty
    // text instead.
    return {VeskAnalytics::GetMediaSourceType(url), VeskAnalytics::GetMediaFileExtension(url), url, _currentQuality,
            source ? std::optional<std::string>(source->title.value_or("")) : std::nullopt};
}

} // namespace Vesk::Models
