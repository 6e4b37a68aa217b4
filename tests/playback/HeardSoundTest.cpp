#include "PlaybackScene.h"

#include "ClipServer.h"
#include "Clips.h"

#include "core/events/PlayerEvents.h"
#include "framework/context/RootContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;
using Vesk::Data::MediaType;

namespace {

double SteadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class T> void Emit(const T& signal) {
    Wendle::GetRootContext().GetInjector()->Get<Wendle::Signals::EventBus>()->Dispatch(signal);
}

// The separate sound track of a video, heard through a tap on its decoder in place of a sound device. Its
// samples tell their own time, which is compared with where the picture was when they were heard.
class HeardSoundTest : public PlaybackScene {
protected:
    static constexpr double Tolerance = 0.060; // seconds the sound may be off the picture

    // A block that reached the output: when, and the time its samples say (negative for silence or noise).
    struct Heard {
        double reached;
        double time;
    };
    // Where the picture was at the end of a frame.
    struct Seen {
        double at;
        double position;
        bool playing;
    };

    HeardSoundTest() {
        Platform::VideoDecoderSettings settings{Platform::DecoderRole::SoundOnly};
        settings.soundTap = [this](Platform::SoundBlock block) {
            if (block.channels != 2) return;
            const double time = Clips::TimeOfTimedSound(block.samples.data(), block.samples.size() / 2, block.rate);
            std::lock_guard guard(_lock);
            _heard.push_back({block.reachedSeconds, time});
        };
        audioPlayer->player = std::make_shared<Platform::VideoDecoder>(settings);
        audioPlayer->ListenToDecoder();
    }

    std::vector<Heard> HeardSince(double since) {
        std::lock_guard guard(_lock);
        std::vector<Heard> heard;
        for (const Heard& block : _heard)
            if (block.reached >= since) heard.push_back(block);
        return heard;
    }

    // Runs a frame, noting where the picture is.
    bool Frame(const std::function<bool()>& condition) {
        return FramesUntil(
            [&] {
                _seen.push_back({SteadyNow(), videoPlayer->GetCurrentTimeMs() / 1000.0, videoPlayer->IsPlaying()});
                return condition();
            },
            0ms);
    }

    // The picture's position at a moment between two frames that saw it playing; nothing otherwise.
    std::optional<double> PictureAt(double at) const {
        const auto after = std::lower_bound(_seen.begin(), _seen.end(), at,
                                            [](const Seen& seen, double moment) { return seen.at < moment; });
        if (after == _seen.begin() || after == _seen.end()) return std::nullopt;
        const Seen& before = *(after - 1);
        if (!before.playing || !after->playing || after->position < before.position) return std::nullopt;
        const double share = (at - before.at) / (after->at - before.at);
        return before.position + share * (after->position - before.position);
    }

    // How far the sound of a block was off the picture; nothing when that cannot be told.
    std::optional<double> Offset(const Heard& block) const {
        const auto picture = PictureAt(block.reached);
        if (!picture || block.time < 0) return std::nullopt;
        return block.time - *picture;
    }

    // Runs frames until, for `span`, every block heard was audible, within the tolerance of the picture and
    // where the condition wants it; false when that does not come about within the limit.
    bool UntilInStepFor(double span, std::chrono::milliseconds limit, const std::function<bool(double)>& where) {
        const auto end = std::chrono::steady_clock::now() + limit;
        double since = SteadyNow();
        while (std::chrono::steady_clock::now() < end) {
            Frame([] { return true; });
            double lastGood = 0;
            for (const Heard& block : HeardSince(since)) {
                if (block.reached > _seen.back().at) break; // judged once the picture is known beyond it
                const auto offset = Offset(block);
                if (offset && std::abs(*offset) <= Tolerance && where(block.time)) {
                    lastGood = block.reached;
                    continue;
                }
                lastOffset = offset ? *offset : block.time;
                since = block.reached + 1e-6;
                lastGood = 0;
            }
            // The sound must go on to the end of the span, not just have been right before it stopped.
            const double now = SteadyNow();
            if (now - since >= span && now - lastGood < 0.3) return true;
            std::this_thread::sleep_for(4ms);
        }
        return false;
    }

    bool UntilInStepFor(double span, std::chrono::milliseconds limit) {
        return UntilInStepFor(span, limit, [](double) { return true; });
    }

    double lastOffset = 0;
    ClipServer server;

private:
    std::mutex _lock; // guards _heard, filled on the framework's threads
    std::vector<Heard> _heard;
    std::vector<Seen> _seen;
};

TEST_F(HeardSoundTest, ASoundTrackFromASlowServerIsHeardSoonAndStaysWithThePicture) {
    const std::string video = Clip("video.mp4", 14);
    Clips::MakeTimedSound(folder / "sound.flac", {.seconds = 14});
    // Every answer waits, and the sound arrives only three times as fast as it plays, so a seek ahead of the download
    // asks the server again and takes longer than the sync's tolerance.
    const double soundBytesPerSecond = std::filesystem::file_size(folder / "sound.flac") / 14.0 * 3;
    const std::string sound =
        server.Serve(folder / "sound.flac", {.bytesPerSecond = soundBytesPerSecond, .answerDelaySeconds = 0.15});
    const double opened = SteadyNow();
    Show(Medium(MediaType::Video, {{server.Serve(video, {.answerDelaySeconds = 0.15}), sound}}));

    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto heard = HeardSince(opened);
            return std::any_of(heard.begin(), heard.end(), [](const Heard& block) { return block.time >= 0; });
        },
        4s));
    const auto heard = HeardSince(opened);
    const auto first = std::find_if(heard.begin(), heard.end(), [](const Heard& block) { return block.time >= 0; });
    EXPECT_LT(first->reached - opened, 2.0) << "heard only after " << first->reached - opened << " s";
    EXPECT_TRUE(UntilInStepFor(1.0, 5s)) << "off by " << lastOffset;

    Emit(Vesk::Events::SeekTo{0.5f});
    EXPECT_TRUE(UntilInStepFor(0.8, 5s, [](double time) { return time > 6.9; })) << "off by " << lastOffset;

    Emit(Vesk::Events::TogglePlayPause{});
    ASSERT_TRUE(FramesUntil([&] { return videoPlayer->IsPaused() && audioPlayer->IsPaused(); }, 2s));
    FramesFor(200ms);
    const double paused = SteadyNow();
    FramesFor(500ms);
    EXPECT_TRUE(HeardSince(paused).empty()) << "sound goes on while paused";
    EXPECT_TRUE(videoPlayer->IsPaused() && audioPlayer->IsPaused()) << "the sync restarted a paused pair";
    Emit(Vesk::Events::TogglePlayPause{});
    EXPECT_TRUE(UntilInStepFor(0.8, 3s)) << "off by " << lastOffset;

    ASSERT_TRUE(FramesUntil([&] { return !playerModel->IsPlaying && videoPlayer->IsPaused(); }, 8s));
    Emit(Vesk::Events::TogglePlayPause{});
    EXPECT_TRUE(UntilInStepFor(0.8, 5s, [](double time) { return time < 2.5; })) << "off by " << lastOffset;
}

} // namespace
