/*
 * Gets a system service as a Java object by passing its name to the current activity. The names
 * are constants of Android's Context class, read through the bridge on the first request and
 * shared by both lookups from then on.
 */
#include "status/signals/AndroidActivity.h"

namespace TalvoVR::Net {
namespace {

struct ServiceNames {
    std::string wifi, telephony;
};

// Read once; the class reference goes when the read is done, whether or not it failed.
const ServiceNames& Names() {
    // The initialiser of a static runs once, so a failed read is not tried again: a name not read
    // by then stays empty for the life of the process.
    static const ServiceNames names = [] {
        ServiceNames read;
        try {
            auto context = Platform::JavaBridge::Current().FindClass("android.content.Context");
            read.wifi = context.GetStatic<std::string>("WIFI_SERVICE");
            read.telephony = context.GetStatic<std::string>("TELEPHONY_SERVICE");
        } catch (const Platform::JavaException&) {
        }
        return read;
    }();
    return names;
}

} // namespace

const std::string& AndroidActivity::Context::WIFI_SERVICE() { return Names().wifi; }
const std::string& AndroidActivity::Context::TELEPHONY_SERVICE() { return Names().telephony; }

Platform::JavaObject AndroidActivity::GetWifiService() { return GetSystemService(Context::WIFI_SERVICE()); }

Platform::JavaObject AndroidActivity::GetTelephonyService() { return GetSystemService(Context::TELEPHONY_SERVICE()); }

Platform::JavaObject AndroidActivity::GetSystemService(const std::string& name) {
    Platform::JavaObject activity = Platform::JavaBridge::Current().CurrentActivity();
    return activity.Call<Platform::JavaObject>("getSystemService", name);
}

} // namespace TalvoVR::Net
