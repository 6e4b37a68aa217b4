/*
 * Reads a subtitle file into a list of timed texts and answers which one shows at a given time.
 * The constructor posts the reading to a shared worker, which runs a small media pipeline and
 * collects its cues sorted by start; the list then crosses to the main thread, where it is stored
 * and the callback gets its size. Lookups before that find an empty list. The worker and the
 * main-thread job hold the shared state weakly, so a track may be destroyed while its file is
 * still being read.
 */
#include "platform/video/SubtitleTrack.h"

#include "platform/base/CHandle.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/base/WorkerThread.h"
#include "platform/video/MediaFramework.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {
namespace {

template <class T> using ObjectPointer = CHandle<T, gst_object_unref>;
using SamplePointer = CHandle<GstSample, gst_sample_unref>;
using CapsPointer = CHandle<GstCaps, gst_caps_unref>;
using PadPointer = ObjectPointer<GstPad>;

WorkerThread& Reader() {
    static WorkerThread thread("SubtitleReader");
    return thread;
}

struct Cue {
    double start;
    double end;
    std::string text;
};

// The sink accepts plain and marked-up text, so each sample's own caps tell which it is; missing
// caps or a missing format count as plain.
bool IsMarkup(const GstCaps* caps) {
    const GstStructure* structure = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    const gchar* format = structure ? gst_structure_get_string(structure, "format") : nullptr;
    return format && std::string_view(format) == "pango-markup";
}

// The text of markup without its tags, with its five escaped characters back.
std::string WordsOfMarkup(std::string_view markup) {
    static constexpr std::pair<std::string_view, char> Escapes[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string words;
    bool inTag = false;
    // One pass, so text that an escape yields is not read again: "&amp;lt;" gives "&" and then
    // "lt;", that is "&lt;", and not "<". An ampersand that starts none of the five escapes stays
    // as it is.
    for (size_t at = 0; at < markup.size(); ++at) {
        const char c = markup[at];
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        if (c == '<') {
            inTag = true;
            continue;
        }
        const auto* escape = std::find_if(std::begin(Escapes), std::end(Escapes), [&](const auto& entry) {
            return markup.substr(at).starts_with(entry.first);
        });
        if (c == '&' && escape != std::end(Escapes)) {
            words += escape->second;
            // One less than the escape's length, as the loop's own step adds the last: "&amp;"
            // moves on by 4 + 1.
            at += escape->first.size() - 1;
            continue;
        }
        words += c;
    }
    return words;
}

// Blocks its thread until the file ends, a limit is reached or the track is abandoned. A failure
// to start or link gives an empty list; an error or a timeout midway keeps the cues read so far.
std::vector<Cue> ReadCues(const VideoSource& source, const std::atomic<bool>& abandoned) {
    std::vector<Cue> cues;
    if (!MediaFramework::Start().empty()) return cues;
    const ObjectPointer<GstElement> pipeline(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    // The parser is asked for by name: the framework's guess of the type misses short files.
    GstElement* reader = gst_element_make_from_uri(GST_URI_SRC, source.uri.c_str(), nullptr, nullptr);
    GstElement* parser = gst_element_factory_make("subparse", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    // The pipeline takes ownership of what is added, so those elements that were made go with it
    // on the early returns below, even when another is missing.
    for (GstElement* element : {reader, parser, sink})
        if (element) gst_bin_add(GST_BIN(pipeline.get()), element);
    if (!reader || !parser || !sink) return cues;
    // Read only from where a medium may be: a local file, or a server.
    bool allowed = false;
    const gchar* const* protocols = gst_uri_handler_get_protocols(GST_URI_HANDLER(reader));
    for (; protocols && *protocols; ++protocols) {
        const std::string_view protocol = *protocols;
        allowed |=
            source.kind == SourceKind::LocalFile ? protocol == "file" : protocol == "http" || protocol == "https";
    }
    if (!allowed || !gst_element_link_many(reader, parser, sink, nullptr)) return cues;
    // Text formats with styling come as markup, which is taken down to its words.
    const CapsPointer plain(gst_caps_from_string("text/x-raw, format=(string){ utf8, pango-markup }"));
    // Without sync the sink hands over each text as soon as it is parsed, rather than waiting for
    // its time on the clock, so a whole film's subtitles need not take the film's length.
    g_object_set(sink, "caps", plain.get(), "sync", FALSE, nullptr);
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    // In microseconds. One deadline covers the whole reading, so a slow server cannot renew the
    // wait with each line it sends.
    const gint64 deadline = g_get_monotonic_time() + static_cast<gint64>(SubtitleTrack::TimeoutSeconds * 1e6);
    size_t bytes = 0;
    // The limits are checked before each sample, so the last text may carry the total past
    // MaxBytes. Bytes are counted after tags and trailing line ends are gone.
    while (!abandoned && cues.size() < SubtitleTrack::MaxCues && bytes < SubtitleTrack::MaxBytes) {
        const gint64 left = deadline - g_get_monotonic_time();
        if (left <= 0) break;
        const SamplePointer sample(gst_app_sink_try_pull_sample(GST_APP_SINK(sink), left * GST_USECOND));
        if (!sample) break; // the end, an error or the time limit
        GstBuffer* buffer = gst_sample_get_buffer(sample.get());
        GstMapInfo map;
        // A text without a start time cannot be placed, so it is left out and the reading goes on.
        if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer) || !gst_buffer_map(buffer, &map, GST_MAP_READ)) continue;
        std::string line(reinterpret_cast<const char*>(map.data), map.size);
        gst_buffer_unmap(buffer, &map);
        if (IsMarkup(gst_sample_get_caps(sample.get()))) line = WordsOfMarkup(line);
        while (!line.empty() && (line.back() == '\0' || line.back() == '\n')) line.pop_back();
        const double start = static_cast<double>(GST_BUFFER_PTS(buffer)) / GST_SECOND;
        // A text without a duration shows for 2 seconds.
        const double length =
            GST_BUFFER_DURATION_IS_VALID(buffer) ? static_cast<double>(GST_BUFFER_DURATION(buffer)) / GST_SECOND : 2;
        bytes += line.size();
        cues.push_back({start, start + length, std::move(line)});
    }
    // The pipeline must be back in the null state before its last reference goes.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    // TextAt searches by halves and relies on this order.
    std::sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.start < b.start; });
    return cues;
}

} // namespace

struct SubtitleTrack::Cues {
    // Set on the main thread while the worker polls it between samples, hence atomic.
    std::atomic<bool> abandoned = false;
    std::vector<Cue> list; // main thread, once handed over
};

SubtitleTrack::SubtitleTrack(VideoSource source, std::function<void(int)> loaded) : _cues(std::make_shared<Cues>()) {
    Reader().Post([weak = std::weak_ptr<Cues>(_cues), source = std::move(source), loaded = std::move(loaded)] {
        std::vector<Cue> cues;
        // The strong reference lasts for the whole reading, so the flag stays valid even if the
        // track goes meanwhile.
        if (auto alive = weak.lock()) cues = ReadCues(source, alive->abandoned);
        MainThreadQueue::Instance().Post([weak, cues = std::move(cues), loaded]() mutable {
            auto alive = weak.lock();
            // With the track gone the result is dropped and the callback is not called. Otherwise
            // it is called even when nothing could be read, with 0.
            if (!alive) return;
            const int count = static_cast<int>(cues.size());
            alive->list = std::move(cues);
            loaded(count);
        });
    });
}

// Does not wait for the worker, which sees the flag once its current wait for a sample ends.
SubtitleTrack::~SubtitleTrack() { _cues->abandoned = true; }

std::string SubtitleTrack::TextAt(double seconds) const {
    const auto& list = _cues->list;
    // The last text begun by then, if it still shows.
    auto after = std::upper_bound(list.begin(), list.end(), seconds,
                                  [](double time, const Cue& cue) { return time < cue.start; });
    // The search finds the first cue that starts after the time, so the one before it is the
    // latest begun. With cues at 1 to 3 and 5 to 6 seconds, 4 finds the second and steps back to
    // the first, which has ended, so nothing shows; 0.5 finds the first, with none before it.
    if (after == list.begin()) return {};
    const Cue& cue = *std::prev(after);
    return seconds < cue.end ? cue.text : std::string();
}

} // namespace Platform
