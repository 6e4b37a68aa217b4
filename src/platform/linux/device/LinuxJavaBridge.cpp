#include "platform/linux/device/LinuxJavaBridge.h"

#include "platform/linux/device/JavaStandIn.h"

#include <algorithm>

namespace Platform {
namespace {

// The Android constants the app reads.
constexpr int StreamMusic = 3;
constexpr const char* AudioService = "audio";
constexpr const char* WifiServiceName = "wifi";
constexpr const char* TelephonyServiceName = "phone";

std::shared_ptr<JavaStandIn> StandIn() { return std::make_shared<JavaStandIn>(); }

// The volume handlers call this first, so another stream number, or a first argument that is
// missing or not an int, throws before the volume is read or changed.
void RequireMusicStream(const std::vector<JavaValue>& arguments) {
    if (JavaStandIn::Argument<int>(arguments, 0) != StreamMusic) throw JavaException("no such stream");
}

} // namespace

LinuxJavaBridge::LinuxJavaBridge(PulseVolume& volume, const DeviceStatusMonitor& monitor)
    : _volume(volume), _monitor(monitor) {}

// Maps a signal to 0 up to levels - 1, rounding down. With 5 levels, -70 gives 30 * 4 / 45 = 2,
// and -56 gives 44 * 4 / 45 = 3, so the top level is reached only from -55 upwards. The first test
// also covers a levels value of 1 or less, for which no level but 0 exists.
int LinuxJavaBridge::SignalLevel(int rssi, int levels) {
    if (levels <= 1 || rssi <= WeakestRssi) return 0;
    if (rssi >= StrongestRssi) return levels - 1;
    return (rssi - WeakestRssi) * (levels - 1) / (StrongestRssi - WeakestRssi);
}

// Holds only the static members the app reads; any other class name throws instead of returning an
// empty object.
JavaObject LinuxJavaBridge::FindClass(std::string_view name) {
    auto reference = StandIn();
    if (name == "android.media.AudioManager") {
        reference->Static("STREAM_MUSIC", StreamMusic);
    } else if (name == "android.content.Context") {
        reference->Static("AUDIO_SERVICE", std::string(AudioService))
            .Static("WIFI_SERVICE", std::string(WifiServiceName))
            .Static("TELEPHONY_SERVICE", std::string(TelephonyServiceName));
    } else if (name == "android.net.wifi.WifiManager") {
        reference->Method("calculateSignalLevel", [](const std::vector<JavaValue>& arguments) -> JavaValue {
            return SignalLevel(JavaStandIn::Argument<int>(arguments, 0), JavaStandIn::Argument<int>(arguments, 1));
        });
    } else {
        throw JavaException("no class " + std::string(name) + " on this system");
    }
    return JavaObject(reference);
}

JavaObject LinuxJavaBridge::CurrentActivity() {
    // Shared by the activity and its application context, so a service can be asked of either with
    // the same result.
    auto serviceLookup = [this](const std::vector<JavaValue>& arguments) -> JavaValue {
        return SystemService(JavaStandIn::Argument<std::string>(arguments, 0));
    };
    auto context = StandIn();
    context->Method("getSystemService", serviceLookup);
    auto activity = StandIn();
    activity->Method("getSystemService", serviceLookup)
        .Method("getApplicationContext",
                [context](const std::vector<JavaValue>&) -> JavaValue { return JavaObject(context); })
        // The system's own volume panel shows nothing of the app's.
        .Method("SetupVolumeUI", [](const std::vector<JavaValue>&) -> JavaValue { return {}; });
    return JavaObject(activity);
}

// An unknown service gives an empty object, not an exception, so the caller has to test for it.
JavaObject LinuxJavaBridge::SystemService(const std::string& name) {
    if (name == AudioService) return AudioManager();
    if (name == WifiServiceName) return WifiService();
    if (name == TelephonyServiceName) return TelephonyService();
    return {};
}

JavaObject LinuxJavaBridge::AudioManager() {
    auto manager = StandIn();
    manager
        ->Method("getStreamVolume",
                 [this](const std::vector<JavaValue>& arguments) -> JavaValue {
                     RequireMusicStream(arguments);
                     const auto step = _volume.Step();
                     // There is no step until the server's volume has been read once or the app
                     // has set one itself. Throwing keeps that state apart from a real volume of
                     // 0.
                     if (!step) throw JavaException("the output volume is not known yet");
                     return *step;
                 })
        .Method("getStreamMaxVolume",
                [](const std::vector<JavaValue>& arguments) -> JavaValue {
                    RequireMusicStream(arguments);
                    return PulseVolume::MaxStep;
                })
        .Method("setStreamVolume", [this](const std::vector<JavaValue>& arguments) -> JavaValue {
            RequireMusicStream(arguments);
            // SetStep() limits the step to the valid range, so an out-of-range argument is not
            // rejected here.
            _volume.SetStep(JavaStandIn::Argument<int>(arguments, 1));
            return {};
        });
    return JavaObject(manager);
}

JavaObject LinuxJavaBridge::WifiService() {
    auto service = StandIn();
    service->Method("getConnectionInfo", [this](const std::vector<JavaValue>&) -> JavaValue {
        // The reading is taken when the connection info is requested and stays fixed in it; a
        // newer signal needs a new getConnectionInfo call. Without a connection the value lies
        // below WeakestRssi, so SignalLevel() turns it into 0.
        const int rssi = _monitor.WifiRssi().value_or(NoConnectionRssi);
        auto info = StandIn();
        info->Method("getRssi", [rssi](const std::vector<JavaValue>&) -> JavaValue { return rssi; });
        return JavaObject(info);
    });
    return JavaObject(service);
}

JavaObject LinuxJavaBridge::TelephonyService() {
    // A system without a modem service has no telephony at all.
    if (!_monitor.Cells()) return {};
    auto service = StandIn();
    service->Method("getAllCellInfo", [this](const std::vector<JavaValue>&) -> JavaValue {
        // Read again on each call, because the modem service may have gone since this object was
        // handed out. The list is then empty as an object, which differs from a list of size 0:
        // that one means a service without cells.
        const auto cells = _monitor.Cells();
        if (!cells) return JavaObject();
        auto list = StandIn();
        // Size and elements come from one copy of the readings, so a poll that runs while the app
        // walks the list cannot change its length or contents.
        list->Method(
                "size",
                [count = static_cast<int>(cells->size())](const std::vector<JavaValue>&) -> JavaValue { return count; })
            .Method("get", [cells = *cells](const std::vector<JavaValue>& arguments) -> JavaValue {
                const int index = JavaStandIn::Argument<int>(arguments, 0);
                // Checked while still signed, since a negative index would become a huge one in
                // the cast below.
                if (index < 0 || index >= static_cast<int>(cells.size())) throw JavaException("index out of range");
                const CellReading cell = cells[static_cast<std::size_t>(index)];
                auto strength = StandIn();
                strength->Method("getLevel", [cell](const std::vector<JavaValue>&) -> JavaValue { return cell.level; });
                auto info = StandIn();
                info->Method("isRegistered",
                             [cell](const std::vector<JavaValue>&) -> JavaValue { return cell.registered; })
                    .Method("getCellSignalStrength",
                            [strength](const std::vector<JavaValue>&) -> JavaValue { return JavaObject(strength); });
                return JavaObject(info);
            });
        return JavaObject(list);
    });
    return JavaObject(service);
}

} // namespace Platform
