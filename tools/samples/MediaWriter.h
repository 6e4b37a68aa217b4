#pragma once

#include "samples/Picture.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Samples {

struct VideoFormat {
    int width = 0;
    int height = 0;
    int framesPerSecond = 24;
    int kilobitsPerSecond = 2000;
};

// Encodes one MP4 file: H.264 video from pictures, AAC sound from the soundscape, or both. Frames are handed in
// as a shared set of source pictures and a way to compose this file's picture from them; a thread of the
// writer's own composes and encodes, so several writers fed the same sets work side by side. Feed blocks
// while the writer is a few frames behind. The sound follows the frames, or with no video runs for
// `seconds`. Failures throw std::runtime_error, from Feed or Finish.
class MediaWriter {
public:
    enum class Sound { None, Soundscape };
    template <class Sources> using Compose = std::function<Picture(const Sources&)>;

    MediaWriter(std::filesystem::path file, std::optional<VideoFormat> video, Sound sound, double seconds = 0);
    ~MediaWriter();
    MediaWriter(const MediaWriter&) = delete;
    MediaWriter& operator=(const MediaWriter&) = delete;

    // The next frame: `compose(*sources)` on the writer's thread.
    template <class Sources> void Feed(std::shared_ptr<const Sources> sources, Compose<Sources> compose) {
        Enqueue([sources = std::move(sources), compose = std::move(compose)] { return compose(*sources); });
    }
    // Ends the streams and waits until the file is whole.
    void Finish();

private:
    struct Pipeline;
    void Enqueue(std::function<Picture()> frame);
    void Run();
    void PushSound(std::int64_t first, int count);

    std::filesystem::path _file;
    std::optional<VideoFormat> _video;
    Sound _sound;
    double _seconds;
    std::unique_ptr<Pipeline> _pipeline;

    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::function<Picture()>> _frames; // guarded by _lock
    bool _ending = false;                         // guarded by _lock
    std::string _failure;                         // guarded by _lock
    std::thread _thread;
};

} // namespace Samples
