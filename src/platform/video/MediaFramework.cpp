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
    static WorkerThread starter("MediaFramework");
    starter.Post([] {
        if (Start().empty()) SoundOutput();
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
