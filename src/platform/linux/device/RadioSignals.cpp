/*
 * Turns what the system bus services report into two plain readings: a Wi-Fi level in dBm and a
 * list of modem cells. Given a bus, each reading first asks whether the service's name is owned,
 * then makes blocking calls one after another, each with its own time limit. A failed call becomes
 * a missing result, not an error. Wi-Fi falls back to a text table when the service is absent; the
 * cells have no fallback.
 */
#include "platform/linux/device/RadioSignals.h"

#include <gio/gio.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace Platform {
namespace {

constexpr const char* NetworkService = "org.freedesktop.NetworkManager";
constexpr const char* ModemService = "org.freedesktop.ModemManager1";
// The network service's device type of a Wi-Fi adapter.
constexpr guint32 WifiDeviceType = 2;
// The modem service's states from "registered" on.
constexpr gint32 RegisteredState = 8;

using Variant = std::unique_ptr<GVariant, decltype(&g_variant_unref)>;

// Takes over a reference the caller already owns and adds none, so a borrowed value passed here
// would be released once too often. Null is fine: the deleter does not run for it.
Variant Take(GVariant* value) { return {value, &g_variant_unref}; }

bool HasOwner(GDBusConnection* bus, const char* name) {
    GVariant* reply =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"),
                                    G_DBUS_CALL_FLAGS_NONE, RadioSignals::CallTimeoutMilliseconds, nullptr, nullptr);
    if (!reply) return false;
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

// One property, or null when the service does not answer.
Variant Property(GDBusConnection* bus, const char* service, const char* path, const char* interface, const char* name) {
    GVariant* reply = g_dbus_connection_call_sync(bus, service, path, "org.freedesktop.DBus.Properties", "Get",
                                                  g_variant_new("(ss)", interface, name), G_VARIANT_TYPE("(v)"),
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                  RadioSignals::CallTimeoutMilliseconds, nullptr, nullptr);
    if (!reply) return Take(nullptr);
    GVariant* value = nullptr;
    // "v" hands out a new reference to the inner value, so the reply can be released before the
    // value is returned.
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    return Take(value);
}

// Keeps the largest figure, which among negative dBm values is the strongest: strengths of 40 and
// 70 give -80 and -65, and -65 wins. A device whose properties fail or have another type is passed
// over without ending the search.
std::optional<int> NetworkServiceRssi(GDBusConnection* bus) {
    GVariant* reply =
        g_dbus_connection_call_sync(bus, NetworkService, "/org/freedesktop/NetworkManager", NetworkService,
                                    "GetDevices", nullptr, G_VARIANT_TYPE("(ao)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                    RadioSignals::CallTimeoutMilliseconds, nullptr, nullptr);
    if (!reply) return std::nullopt;
    auto devices = Take(reply);
    std::optional<int> best;
    GVariantIter* paths = nullptr;
    g_variant_get(devices.get(), "(ao)", &paths);
    const gchar* device = nullptr;
    while (g_variant_iter_next(paths, "&o", &device)) {
        auto type = Property(bus, NetworkService, device, "org.freedesktop.NetworkManager.Device", "DeviceType");
        if (!type || !g_variant_is_of_type(type.get(), G_VARIANT_TYPE_UINT32) ||
            g_variant_get_uint32(type.get()) != WifiDeviceType)
            continue;
        auto point = Property(bus, NetworkService, device, "org.freedesktop.NetworkManager.Device.Wireless",
                              "ActiveAccessPoint");
        if (!point || !g_variant_is_of_type(point.get(), G_VARIANT_TYPE_OBJECT_PATH)) continue;
        const gchar* pointPath = g_variant_get_string(point.get(), nullptr);
        // The service gives the path "/" when the adapter has no active access point.
        if (std::string_view(pointPath) == "/") continue;
        auto strength =
            Property(bus, NetworkService, pointPath, "org.freedesktop.NetworkManager.AccessPoint", "Strength");
        if (!strength || !g_variant_is_of_type(strength.get(), G_VARIANT_TYPE_BYTE)) continue;
        const int rssi = RadioSignals::RssiFromStrength(g_variant_get_byte(strength.get()));
        best = best ? std::max(*best, rssi) : rssi;
    }
    g_variant_iter_free(paths);
    return best;
}

// The kernel's table: two heading lines, then "wlan0: 0000   70.  -40.  -256 ...", the level being dBm.
std::optional<int> WirelessTableRssi(const std::filesystem::path& table) {
    std::ifstream in(table);
    std::string line;
    std::optional<int> best;
    for (int row = 0; std::getline(in, line); ++row) {
        if (row < 2) continue;
        std::istringstream fields(line);
        std::string name, status, quality, level;
        if (!(fields >> name >> status >> quality >> level)) continue;
        try {
            // std::stod accepts the trailing dot, so "-40." gives -40. Text that is no number
            // throws and loses just that row; a figure of zero or above is not taken as a level.
            const int rssi = static_cast<int>(std::stod(level));
            if (rssi < 0) best = best ? std::max(*best, rssi) : rssi;
        } catch (const std::exception&) {
        }
    }
    return best;
}

} // namespace

// Halves the percentage and shifts it: 0 gives -100, 70 gives -65 and 100 gives -50. The division
// is whole, so 71 also gives -65.
int RadioSignals::RssiFromStrength(int percent) { return std::clamp(percent, 0, 100) / 2 - 100; }

// Rounds up in steps of 25, so that the faintest signal still shows one level: 0 gives 0, 1 to 25
// give 1, 26 gives 2, and 76 to 100 give 4.
int RadioSignals::LevelFromQuality(int percent) { return std::clamp((std::clamp(percent, 0, 100) + 24) / 25, 0, 4); }

std::optional<int> RadioSignals::WifiRssi(GDBusConnection* bus, const std::filesystem::path& wirelessTable) {
    // Once the service owns its name its answer is final, even when that is none; the table is not
    // consulted as well.
    if (bus && HasOwner(bus, NetworkService)) return NetworkServiceRssi(bus);
    return WirelessTableRssi(wirelessTable);
}

std::optional<std::vector<CellReading>> RadioSignals::Cells(GDBusConnection* bus) {
    if (!bus || !HasOwner(bus, ModemService)) return std::nullopt;
    GVariant* reply = g_dbus_connection_call_sync(bus, ModemService, "/org/freedesktop/ModemManager1",
                                                  "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", nullptr,
                                                  G_VARIANT_TYPE("(a{oa{sa{sv}}})"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                  CallTimeoutMilliseconds, nullptr, nullptr);
    // A failed call gives none, whereas a service that manages no modem gives an empty list.
    if (!reply) return std::nullopt;
    auto objects = Take(reply);
    std::vector<CellReading> cells;
    GVariantIter* iterator = nullptr;
    g_variant_get(objects.get(), "(a{oa{sa{sv}}})", &iterator);
    const gchar* path = nullptr;
    GVariant* interfaces = nullptr;
    // The path is only lent, but "@" hands out a new reference to the interfaces on each pass.
    // Take releases it, also when the object is skipped for not being a modem.
    while (g_variant_iter_next(iterator, "{&o@a{sa{sv}}}", &path, &interfaces)) {
        auto owned = Take(interfaces);
        GVariant* modem =
            g_variant_lookup_value(interfaces, "org.freedesktop.ModemManager1.Modem", G_VARIANT_TYPE("a{sv}"));
        if (!modem) continue;
        auto modemOwned = Take(modem);
        gint32 state = 0;
        // A property that is missing or of another type leaves the zero set before the lookup: not
        // registered here, level 0 below.
        g_variant_lookup(modem, "State", "i", &state);
        guint32 quality = 0;
        gboolean recent = FALSE;
        g_variant_lookup(modem, "SignalQuality", "(ub)", &quality, &recent);
        cells.push_back({state >= RegisteredState, LevelFromQuality(static_cast<int>(quality))});
    }
    g_variant_iter_free(iterator);
    return cells;
}

} // namespace Platform
