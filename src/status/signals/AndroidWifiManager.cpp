#include "status/signals/AndroidWifiManager.h"

#include "status/signals/AndroidActivity.h"

namespace TalvoVR::Net {

AndroidWifiManager::AndroidWifiManager() {
    // A system without the service, or without the app's activity, has no Wi-Fi to report.
    try {
        wifiManager = AndroidActivity::GetWifiService();
        WifiManagerClass = Platform::JavaBridge::Current().FindClass("android.net.wifi.WifiManager");
    } catch (const Platform::JavaException&) {
        Dispose();
    }
}

int AndroidWifiManager::GetSignalLevel() {
    if (!wifiManager) return 0;
    Platform::JavaObject info = wifiManager.Call<Platform::JavaObject>("getConnectionInfo");
    const int rssi = info.Call<int>("getRssi");
    return WifiManagerClass.Call<int>("calculateSignalLevel", rssi, NumLevels());
}

void AndroidWifiManager::Dispose() {
    WifiManagerClass.Reset();
    wifiManager.Reset();
}

} // namespace TalvoVR::Net
