#include "platform/video/MediaFramework.h"

#include "platform/base/CHandle.h"
#include "platform/base/Log.h"
#include "platform/base/WorkerThread.h"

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
