#include "platform/video/MediaFramework.h"

#include "platform/base/CHandle.h"
#include "platform/base/Log.h"
#include "platform/base/WorkerThread.h"

#include <dlfcn.h>
#include <gst/gst.h>

#include <mutex>
#include <string_view>

namespace Platform {
namespace {

using ErrorPointer = CHandle<GError, g_error_free>;
using FactoryListPointer = CHandle<GList, gst_plugin_feature_list_free>;

// Hardware decoders rank below software ones in some builds, or on a par; ahead of them they save the phone's
// battery. A hardware decoder that fails to start makes the framework fall back to the next one.
void PreferHardwareDecoders() {
    const FactoryListPointer factories(gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO, GST_RANK_MARGINAL));
    for (GList* item = factories.get(); item; item = item->next) {
        auto* factory = GST_ELEMENT_FACTORY(item->data);
        const char* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
        if (!klass || std::string_view(klass).find("Hardware") == std::string_view::npos) continue;
        auto* feature = GST_PLUGIN_FEATURE(factory);
        if (gst_plugin_feature_get_rank(feature) <= GST_RANK_PRIMARY) {
            gst_plugin_feature_set_rank(feature, GST_RANK_PRIMARY + 1);
            Log::Info("[MediaFramework] preferring the hardware decoder {}", gst_plugin_feature_get_name(feature));
        }
    }
}

// The framework's HTTP source works with either of two generations of its HTTP library and takes the one
// already loaded in the process, else the newer. With the newer, in the versions Debian 12 ships, a source that
// stops while an answer is still coming now and then crashes the process in the source's own thread, as that
// thread closes the answer's stream; a plain playback pipeline against a slow server shows it within a few
// hundred stops, and a user who taps from one video to the next stops sources so all the time. The older
// generation stops cleanly, so it is loaded first where it is installed. The two cannot share a process: once
// the newer is in, it stays the one.
void PreferTheSteadyHttpLibrary() {
    if (void* newer = dlopen("libsoup-3.0.so.0", RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(newer);
        Log::Warning("[MediaFramework] the newer HTTP library is loaded already; remote media may crash as they stop");
        return;
    }
    // Never unloaded: the framework's plug-in keeps using it.
    if (!dlopen("libsoup-2.4.so.1", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE))
        Log::Warning("[MediaFramework] the older HTTP library is missing; remote media may crash as they stop");
}

bool Opens(const char* factoryName) {
    GstElement* sink = gst_element_factory_make(factoryName, nullptr);
    if (!sink) return false;
    gst_object_ref_sink(sink);
    const bool opened = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return opened;
}

void LoadFeature(GstPluginFeature* feature) {
    if (GstPluginFeature* loaded = gst_plugin_feature_load(feature)) gst_object_unref(loaded);
}

// Loads the plug-ins that open and show a usual video, and the decoder the framework would choose for H.264:
// loading them (the software decoders' plug-in alone takes a tenth of a second or more) is otherwise the first
// video's wait, between asking for its first frame and getting it. The framework loads one plug-in at a time,
// so those that read a file's properties, which the video waits for, come before the decoder.
void LoadPlayingElements() {
    const auto load = [](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const CHandle<GstElementFactory, gst_object_unref> factory(gst_element_factory_find(name));
            if (factory) LoadFeature(GST_PLUGIN_FEATURE(factory.get()));
        }
    };
    // Recognising a file tries the type finders in the order of their rank, loading the plug-in of each.
    const FactoryListPointer finders(gst_type_find_factory_get_list());
    for (GList* item = finders.get(); item; item = item->next) LoadFeature(GST_PLUGIN_FEATURE(item->data));
    load({"filesrc", "parsebin", "qtdemux", "matroskademux", "h264parse", "aacparse"});

    const CHandle<GstCaps, gst_caps_unref> h264(
        gst_caps_from_string("video/x-h264, stream-format=(string)avc, alignment=(string)au"));
    FactoryListPointer decoders(gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO, GST_RANK_MARGINAL));
    decoders.reset(gst_element_factory_list_filter(decoders.get(), h264.get(), GST_PAD_SINK, FALSE));
    decoders.reset(g_list_sort(decoders.release(), gst_plugin_feature_rank_compare_func));
    if (decoders) LoadFeature(GST_PLUGIN_FEATURE(decoders->data));
    load({"playbin", "appsink", "deinterlace", "videoconvert", "audioconvert", "audioresample", "volume"});
}

} // namespace

const std::string& MediaFramework::Start() {
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] {
        PreferTheSteadyHttpLibrary();
        GError* rawError = nullptr;
        if (!gst_init_check(nullptr, nullptr, &rawError)) {
            const ErrorPointer error(rawError);
            failure = error ? error->message : "unknown reason";
            return;
        }
        PreferHardwareDecoders();
    });
    return failure;
}

void MediaFramework::StartSoon() {
    // The sound worker is made first so that it goes last: the starter's job posts to it.
    static WorkerThread sound("SoundOutput");
    static WorkerThread starter("MediaFramework");
    starter.Post([] {
        if (!Start().empty()) return;
        // Side by side: trying the sound outputs mostly waits for the sound servers to answer.
        sound.Post([] { SoundOutput(); });
        LoadPlayingElements();
    });
}

const std::string& MediaFramework::SoundOutput() {
    static std::once_flag once;
    static std::string output;
    std::call_once(once, [] {
        for (const char* candidate : {"pulsesink", "alsasink"}) {
            if (!Opens(candidate)) continue;
            output = candidate;
            return;
        }
        const CHandle<GstElementFactory, gst_object_unref> silent(gst_element_factory_find("fakeaudiosink"));
        output = silent ? "fakeaudiosink" : "fakesink";
        Log::Info("[MediaFramework] no sound device opens; playing silently through {}", output);
    });
    return output;
}

} // namespace Platform
