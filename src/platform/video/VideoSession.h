#pragma once

#include "platform/video/AudioTrack.h"
#include "platform/video/SoundBlock.h"
#include "platform/video/VideoEvent.h"
#include "platform/video/VideoFrame.h"
#include "platform/video/VideoPlayState.h"
#include "platform/video/VideoSource.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// What a session is asked to open, and how.
struct SessionSettings {
    VideoSource source;
    DecoderRole role = DecoderRole::Picture;
    bool playWhenReady = false;
    int largestPicture = 2048;       // in pixels, either way; a larger frame fails the medium
    double silenceLimitSeconds = 20; // a server that sends no byte for this long fails the medium
    double volume = 1;               // 0 to 1
    bool muted = false;
    SoundTap soundTap; // in place of the system's output, when set
};

// What a session tells its decoder; each arrives at most once, except where said.
enum class SessionReport {
    Ready,      // prerolled: description and first frame are there
    Playing,    // reached playing; again after every pause
    SeekLanded, // the last seek asked for landed
    Finished,   // the end was reached; again after a later play reaches it again
    Failed,     // with an error code
    Stalled,    // waiting for the network while meant to play; again after every Unstalled
    Unstalled,
    TracksChanged // the sound tracks are new
};

// The medium as the session knows it.
struct MediaDescription {
    double durationSeconds = 0; // 0 while unknown, as for a live stream
    bool hasPicture = false;
    std::vector<AudioTrack> tracks;
    int activeTrack = -1;
};

// Where the medium is: `seconds` at `atSeconds` of the steady clock, moving on with it while `running`.
struct PositionSample {
    double seconds = 0;
    double atSeconds = 0;
    bool running = false;
};

// One open medium in the media framework: the pipeline from source to the frame slot and the sound output.
// It is driven from the decoder thread; its reports go to the callback, from any thread, until Close.
// Every method is callable from any thread and returns at once. Shared by the decoder and the framework's
// threads; the last to let it go releases the pipeline.
class VideoSession : public std::enable_shared_from_this<VideoSession> {
public:
    using Reporter = std::function<void(SessionReport, VideoError)>;

    static std::shared_ptr<VideoSession> Start(SessionSettings settings, Reporter reporter);
    // Waits, up to the limit, until every closed pipeline has stopped; whether they did. Each stops on a thread
    // of its own, so one that the media framework hangs in stopping holds up no other; the process's end must
    // not wait for such a one for good.
    static bool TeardownsEnd(std::chrono::milliseconds limit);
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    void SetPlaying(bool playing);
    // Seeks in quick succession collapse: only the one still waiting when a seek lands is made next. With
    // `runOn`, the clock is taken to run on while the seek waits to be made: it aims past the target by as long
    // as the request waited.
    void Seek(double seconds, SeekAccuracy accuracy, bool runOn);
    void SetVolume(double volume);
    void SetMuted(bool muted);
    void SetAudioTrack(int index);
    // No report is made from now on; the pipeline is released on a thread of its own.
    void Close();

    PositionSample Position() const;
    MediaDescription Description() const;
    // The newest frame when it is newer than `serial`, which then becomes its number.
    std::optional<VideoFrame> TakeFrame(unsigned long& serial);
    // The format of the frames, once the first arrived.
    std::optional<VideoFrameFormat> FrameFormat() const;

    class Pipeline; // the framework's side, in the source file

private:
    VideoSession(SessionSettings settings, Reporter reporter);
    void Report(SessionReport report, VideoError error = VideoError::None);

    friend class Pipeline;
    const SessionSettings _settings;
    const Reporter _reporter;
    std::unique_ptr<Pipeline> _pipeline;

    mutable std::mutex _lock; // guards the fields below, written by the framework's threads
    bool _closed = false;
    std::optional<VideoFrame> _frame;
    unsigned long _frameSerial = 0;
    std::optional<VideoFrameFormat> _format;
    MediaDescription _description;
    PositionSample _position;
};

} // namespace Platform
