/*
 * Follows the volume of the sound server's default output and writes the app's changes back to it.
 * PulseAudio's threaded loop runs the callbacks: a ready context subscribes to changes, and each
 * change starts a Refresh(), which asks for the server's default sink, then for that sink, and
 * ends in TakeSink(). Step() and SetStep() work on cached fields under _mutex, so the volume can
 * be read and set while no server is there. A lost connection goes through Disconnected(), which
 * sets a timer that calls Connect() again. The context and the timer belong to the loop's side and
 * are touched on its thread, under its lock or after it has stopped.
 */
#include "platform/linux/device/PulseVolume.h"

#include "platform/base/Log.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>

namespace Platform {

struct PulseVolume::Callbacks {
    static PulseVolume& Self(void* data) { return *static_cast<PulseVolume*>(data); }

    static void State(pa_context* context, void* data) {
        auto& self = Self(data);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            pa_context_set_subscribe_callback(context, Changed, data);
            pa_operation_unref(pa_context_subscribe(
                context, static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
                nullptr, nullptr));
            {
                std::lock_guard lock(self._mutex);
                self._connected = true;
            }
            Log::Info("[PulseVolume] Following the sound server's output volume");
            // The subscription reports only later changes, so the current volume has to be asked
            // for once.
            self.Refresh();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: self.Disconnected(); break;
        default: break;
        }
    }

    // The event's kind is ignored: a changed sink or a new default sink both lead to reading
    // everything again.
    static void Changed(pa_context*, pa_subscription_event_type_t, uint32_t, void* data) { Self(data).Refresh(); }

    // Travels through both requests of one refresh, carrying the count of writes at the time the
    // refresh began.
    struct Read {
        PulseVolume* self;
        unsigned generation;
    };

    static void Server(pa_context* context, const pa_server_info* info, void* data) {
        // Takes ownership at once, so the early return below and a request that could not be
        // issued both free it.
        auto read = std::unique_ptr<Read>(static_cast<Read*>(data));
        if (!info || !info->default_sink_name) return;
        pa_operation* operation = pa_context_get_sink_info_by_name(context, info->default_sink_name, Sink, read.get());
        if (operation) {
            static_cast<void>(read.release()); // the callback owns it now
            pa_operation_unref(operation);
        }
    }

    static void Sink(pa_context*, const pa_sink_info* sink, int last, void* data) {
        auto* read = static_cast<Read*>(data);
        // Nonzero at the end of the list, and negative on an error; such a call brings no sink, so
        // it serves only to clean up.
        if (last) {
            delete read; // NOLINT(cppcoreguidelines-owning-memory): the last call owns what the request was given
            return;
        }
        if (sink) read->self->TakeSink(*sink, read->generation);
    }

    static void FirstConnect(pa_mainloop_api*, void* data) { Self(data).Connect(); }

    static void Reconnect(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* data) {
        auto& self = Self(data);
        api->time_free(event);
        // Cleared before connecting, because Disconnected() sets no new timer while this one is
        // still recorded; a failure inside Connect() would otherwise end the retries.
        self._reconnect = nullptr;
        self.Connect();
    }
};

PulseVolume::PulseVolume() : _loop(pa_threaded_mainloop_new()) {
    if (!_loop) return;
    _api = pa_threaded_mainloop_get_api(_loop);
    // Connecting reads the client's settings and tries the server's socket: on the loop's thread, so that the
    // app's start does not wait for it. Until it is connected the app's own volume stands in, as when the
    // server is away.
    pa_mainloop_api_once(_api, Callbacks::FirstConnect, this);
    pa_threaded_mainloop_start(_loop);
}

PulseVolume::~PulseVolume() {
    if (!_loop) return;
    // Joins the loop's thread, so from here no callback can run and the rest can be taken down
    // without the loop's lock.
    pa_threaded_mainloop_stop(_loop);
    if (_reconnect) _api->time_free(_reconnect);
    if (_context) {
        // Disconnecting changes the context's state; without this the callback would run
        // Disconnected() and set up a new timer during destruction.
        pa_context_set_state_callback(_context, nullptr, nullptr);
        pa_context_disconnect(_context);
        pa_context_unref(_context);
    }
    pa_threaded_mainloop_free(_loop);
}

void PulseVolume::Connect() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Talvo Vesk");
    _context = pa_context_new_with_proplist(_api, "Talvo Vesk", properties);
    pa_proplist_free(properties);
    if (!_context) return;
    pa_context_set_state_callback(_context, Callbacks::State, this);
    // Waits for a server that is not there yet instead of failing, and never starts one.
    const auto flags = static_cast<pa_context_flags_t>(PA_CONTEXT_NOAUTOSPAWN | PA_CONTEXT_NOFAIL);
    if (pa_context_connect(_context, nullptr, flags, nullptr) < 0) Disconnected();
}

// Forgets the sink but keeps _step, so Step() goes on giving the last known volume. It can be
// entered again for the same loss: a context already released and a timer already pending are both
// skipped.
void PulseVolume::Disconnected() {
    bool wasConnected;
    {
        std::lock_guard lock(_mutex);
        wasConnected = _connected;
        _connected = false;
        _sink.clear();
    }
    if (wasConnected) Log::Info("[PulseVolume] The sound server went away; the app's own volume stands in");
    if (_context) {
        // The callbacks are detached first, since the disconnect would otherwise report a
        // terminated context and enter this method again from within.
        pa_context_set_state_callback(_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(_context, nullptr, nullptr);
        pa_context_disconnect(_context);
        pa_context_unref(_context);
        _context = nullptr;
    }
    if (_reconnect) return;
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), static_cast<pa_usec_t>(ReconnectMilliseconds) * PA_USEC_PER_MSEC);
    _reconnect = _api->time_new(_api, &when, Callbacks::Reconnect, this);
}

void PulseVolume::Refresh() {
    if (!_context || pa_context_get_state(_context) != PA_CONTEXT_READY) return;
    unsigned generation;
    {
        std::lock_guard lock(_mutex);
        // Noted before the request is sent, so that TakeSink() can tell whether SetStep() ran in
        // the meantime.
        generation = _writes;
    }
    auto read = std::make_unique<Callbacks::Read>(Callbacks::Read{this, generation});
    pa_operation* operation = pa_context_get_server_info(_context, Callbacks::Server, read.get());
    if (operation) {
        static_cast<void>(read.release()); // the callback owns it now
        pa_operation_unref(operation);
    }
}

// The sink's name and channels are always taken, the volume only if no write came between. If the
// refresh began at 4 writes and SetStep() has since made it 5, the older volume is dropped, and
// the slider does not jump back.
void PulseVolume::TakeSink(const pa_sink_info& sink, unsigned generation) {
    std::lock_guard lock(_mutex);
    _sink = sink.name;
    _channels = sink.volume.channels;
    // A write made after this read was asked for is newer than what it saw.
    if (generation != _writes) return;
    _muted = sink.mute != 0;
    const double average = pa_cvolume_avg(&sink.volume);
    // An average of PA_VOLUME_NORM is MaxStep and half of it about half the steps; louder settings
    // above the norm are cut to MaxStep.
    _step = std::clamp(static_cast<int>(std::lround(average * MaxStep / PA_VOLUME_NORM)), 0, MaxStep);
}

std::optional<int> PulseVolume::Step() const {
    std::lock_guard lock(_mutex);
    if (!_step) return std::nullopt;
    // Muted reads as 0, while the step behind it is kept for when the mute is lifted.
    return _muted ? 0 : *_step;
}

bool PulseVolume::Connected() const {
    std::lock_guard lock(_mutex);
    return _connected;
}

// Stores the step first, so Step() shows it at once, and then sends it if a sink is known. Raising
// the volume above 0 also lifts a mute; setting 0 leaves the mute as it is.
void PulseVolume::SetStep(int step) {
    step = std::clamp(step, 0, MaxStep);
    std::string sink;
    int channels;
    bool unmute;
    {
        std::lock_guard lock(_mutex);
        ++_writes;
        _step = step;
        unmute = _muted && step > 0;
        if (step > 0) _muted = false;
        // Copied out so that _mutex is free before the loop's lock is taken. Callbacks hold the
        // loop's lock when they take _mutex, and the opposite order here could deadlock.
        sink = _sink;
        channels = _channels;
    }
    if (!_loop || sink.empty() || channels <= 0) return;
    pa_threaded_mainloop_lock(_loop);
    // Tested again under the loop's lock, as the connection may have gone after the sink's name
    // was copied.
    if (_context && pa_context_get_state(_context) == PA_CONTEXT_READY) {
        pa_cvolume volume;
        // Gives all channels the same volume, with MaxStep at PA_VOLUME_NORM, the reverse of the
        // conversion in TakeSink().
        pa_cvolume_set(&volume, static_cast<unsigned>(channels),
                       static_cast<pa_volume_t>(std::lround(static_cast<double>(step) * PA_VOLUME_NORM / MaxStep)));
        if (auto* operation = pa_context_set_sink_volume_by_name(_context, sink.c_str(), &volume, nullptr, nullptr))
            pa_operation_unref(operation);
        if (unmute) {
            if (auto* operation = pa_context_set_sink_mute_by_name(_context, sink.c_str(), 0, nullptr, nullptr))
                pa_operation_unref(operation);
        }
    }
    pa_threaded_mainloop_unlock(_loop);
}

} // namespace Platform
