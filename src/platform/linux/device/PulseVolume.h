#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_mainloop_api;
struct pa_server_info;
struct pa_sink_info;
struct pa_time_event;

namespace Platform {

// The volume of the sound server's default output, in steps of 0 to 100, kept up to date by the sound
// library's own thread. It never starts a server. Without one (none yet, or one that went away) a written
// step is only kept, so that reading gives it back and the app's own volume stays usable; a server that
// appears later, or comes back, is followed again without a word from the app.
//
// Reads and writes are callable from any thread and never wait for the server.
class PulseVolume {
public:
    static constexpr int MaxStep = 100;
    // Pause before a lost connection is tried again.
    static constexpr int ReconnectMilliseconds = 1000;

    PulseVolume();
    ~PulseVolume();
    PulseVolume(const PulseVolume&) = delete;
    PulseVolume& operator=(const PulseVolume&) = delete;

    // The output's step, 0 while it is muted; the last written step without a server; none while neither is
    // known.
    std::optional<int> Step() const;
    // Whether a server answers.
    bool Connected() const;
    // Sets every channel of the output to the step (0 to 100), and unmutes it when the step is above 0.
    void SetStep(int step);

private:
    struct Callbacks;

    // Sound thread, with the loop's lock held.
    void Connect();
    void Disconnected();
    void Refresh();
    void TakeSink(const pa_sink_info& sink, unsigned generation);

    pa_threaded_mainloop* _loop = nullptr;
    pa_mainloop_api* _api = nullptr;
    pa_context* _context = nullptr;      // sound thread, under the loop's lock
    pa_time_event* _reconnect = nullptr; // sound thread, under the loop's lock

    mutable std::mutex _mutex; // guards the fields below, which both threads read
    bool _connected = false;
    std::string _sink; // the default output's name, once known
    int _channels = 0;
    bool _muted = false;
    std::optional<int> _step;
    // Counts writes, so that an answer to a read made before a write cannot undo it.
    unsigned _writes = 0;
};

} // namespace Platform
