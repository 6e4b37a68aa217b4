#include "platform/video/MediaFramework.h"

#include "platform/base/CHandle.h"
#include "platform/base/Log.h"
#include "platform/base/WorkerThread.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gst/gst.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <ranges>
#include <string>
#include <string_view>
#include <thread>

namespace Platform {
namespace {

using ErrorPointer = CHandle<GError, g_error_free>;
using FactoryListPointer = CHandle<GList, gst_plugin_feature_list_free>;

constexpr const char* RegistryVariable = "GST_REGISTRY_1_0";
constexpr const char* SystemPluginsVariable = "GST_PLUGIN_SYSTEM_PATH_1_0";

// The plug-ins that read, decode and play the media the app opens (the usual containers, every software decoder,
// the hardware decoders of phones and computers, HTTP and adaptive streams, sound output, subtitles) and that the
// camera shows through. A new user's first start registers only these; the rest follow in the background.
// Each is the plug-in file "libgst" + name + ".so".
//
// Those that play a usual local video are loaded in this process, which plays with them anyway; the software
// decoders' among them, which registers some hundreds of decoders and alone takes a fifth of a second, beside the
// others of the first start, which the framework reads in a helper process of its own meanwhile.
constexpr std::string_view FirstStartPlugins =
    "coreelements typefindfunctions playback app isomp4 matroska id3demux videoparsersbad audioparsers "
    "audioconvert audioresample volume autodetect pulseaudio alsa videoconvertscale videoconvert videoscale "
    "deinterlace";
constexpr std::string_view SoftwareDecoders = "libav";
constexpr std::string_view FirstStartScannedPlugins =
    "avi flv asf mpegtsdemux icydemux va vaapi v4l2codecs video4linux2 nvcodec msdk qsv soup hls dash "
    "adaptivedemux2 gio debugutilsbad jpeg subparse pipewire";

std::string PluginFile(std::string_view name) { return "libgst" + std::string(name) + ".so"; }

// Whether this start registered only the first-start plug-ins, where the helper process reads those of them it
// does not load, and the process that registers them all meanwhile. Set before any other thread runs.
bool firstStart = false;
std::filesystem::path firstScannedPlugins;
pid_t registryBuilder = -1;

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

// Links the installed plug-ins of the list into the folder, made afresh; how many.
int LinkPlugins(std::string_view names, const std::filesystem::path& folder) {
    const std::filesystem::path installed(TV_MEDIA_PLUGIN_FOLDER);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::create_directories(folder, error)) return 0;
    int linked = 0;
    for (const auto name : std::views::split(names, ' ')) {
        const std::string file = PluginFile(std::string_view(name.begin(), name.end()));
        if (!std::filesystem::exists(installed / file, error)) continue;
        std::filesystem::create_symlink(installed / file, folder / file, error);
        if (!error) ++linked;
    }
    return linked;
}

// Links the first-start plug-ins that load in this process into the folder, for the framework to scan in place of
// its own folders, and the others into the second; whether the core of them is there.
bool LinkFirstStartPlugins(const std::filesystem::path& folder, const std::filesystem::path& scanned) {
    const int linked = LinkPlugins(FirstStartPlugins, folder);
    LinkPlugins(FirstStartScannedPlugins, scanned);
    std::error_code error;
    return std::filesystem::exists(folder / PluginFile("coreelements"), error) &&
           std::filesystem::exists(folder / PluginFile("playback"), error) && linked > 2;
}

// The rest of a first start's registration: the software decoders load in this process, beside the helper
// process that reads the other first-start plug-ins; they load in this process only when something plays with
// them.
void RegisterTheFirstStartsDecoders() {
    std::thread decoders([] {
        const std::filesystem::path file = std::filesystem::path(TV_MEDIA_PLUGIN_FOLDER) / PluginFile(SoftwareDecoders);
        std::error_code error;
        if (!std::filesystem::exists(file, error)) return;
        GError* rawError = nullptr;
        if (GstPlugin* plugin = gst_plugin_load_file(file.c_str(), &rawError)) {
            gst_object_unref(plugin);
            return;
        }
        const ErrorPointer failure(rawError);
        Log::Warning("[MediaFramework] the software decoders did not load: {}",
                     failure ? failure->message : "unknown reason");
    });
    gst_registry_fork_set_enabled(TRUE);
    gst_registry_scan_path(gst_registry_get(), firstScannedPlugins.c_str());
    decoders.join();
}

// Registers every other installed plug-in once the process that writes the whole registry for the next start has
// ended, so that a medium needing one of them plays in this run too. The framework reads them in a helper process
// of its own. The process does not wait for this thread at its end, so it logs nothing.
void RegisterTheOtherPluginsSoon() {
    std::thread([] {
        if (registryBuilder > 0) waitpid(registryBuilder, nullptr, 0);
        gst_registry_fork_set_enabled(TRUE);
        GstRegistry* registry = gst_registry_get();
        gst_registry_scan_path(registry, TV_MEDIA_PLUGIN_FOLDER);
        const std::filesystem::path own = std::filesystem::path(g_get_user_data_dir()) / "gstreamer-1.0" / "plugins";
        gst_registry_scan_path(registry, own.c_str());
    }).detach();
}

} // namespace

void MediaFramework::PrepareStart(const std::filesystem::path& folder) {
    // Whoever points the framework at other plug-ins or another registry keeps their choice.
    for (const char* variable : {RegistryVariable, "GST_REGISTRY", SystemPluginsVariable, "GST_PLUGIN_SYSTEM_PATH"})
        if (std::getenv(variable)) return;
    const std::filesystem::path registry = folder / "registry.bin";
    const std::filesystem::path firstRegistry = folder / "first-start-registry.bin";
    const std::filesystem::path firstPlugins = folder / "first-start-plugins";
    const std::filesystem::path scannedPlugins = folder / "first-start-scanned-plugins";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::exists(registry, error)) {
        std::filesystem::remove(firstRegistry, error);
        std::filesystem::remove_all(firstPlugins, error);
        std::filesystem::remove_all(scannedPlugins, error);
        setenv(RegistryVariable, registry.c_str(), 1);
        return;
    }
    if (!LinkFirstStartPlugins(firstPlugins, scannedPlugins)) {
        setenv(RegistryVariable, registry.c_str(), 1);
        return;
    }
    // The whole registry, which takes half a second or more, is written for the next start by a second process,
    // at a low priority, beside this start.
    const pid_t builder = fork();
    if (builder == 0) {
        // It may outlive the app: whoever reads the app's output sees its end when the app ends, not this.
        if (const int nothing = open("/dev/null", O_RDWR); nothing >= 0) {
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, stream);
            if (nothing > STDERR_FILENO) close(nothing);
        }
        setpriority(PRIO_PROCESS, 0, 10);
        setenv(RegistryVariable, registry.c_str(), 1);
        gst_init_check(nullptr, nullptr, nullptr);
        _exit(0);
    }
    if (builder < 0) {
        setenv(RegistryVariable, registry.c_str(), 1);
        return;
    }
    registryBuilder = builder;
    firstStart = true;
    firstScannedPlugins = scannedPlugins;
    setenv(RegistryVariable, firstRegistry.c_str(), 1);
    setenv(SystemPluginsVariable, firstPlugins.c_str(), 1);
}

const std::string& MediaFramework::Start() {
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] {
        PreferTheSteadyHttpLibrary();
        // The first start's few plug-ins load in this process, which plays with them anyway, rather than in a
        // helper process that would load them a second time.
        if (firstStart) gst_registry_fork_set_enabled(FALSE);
        GError* rawError = nullptr;
        if (!gst_init_check(nullptr, nullptr, &rawError)) {
            const ErrorPointer error(rawError);
            failure = error ? error->message : "unknown reason";
            return;
        }
        if (firstStart) RegisterTheFirstStartsDecoders();
        PreferHardwareDecoders();
        if (firstStart) RegisterTheOtherPluginsSoon();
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
