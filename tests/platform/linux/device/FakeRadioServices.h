#pragma once

#include <gio/gio.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The network and modem services of a system bus, standing in on a private bus: Wi-Fi adapters with their
// access point's strength, and modems with their state and signal quality. Runs its own thread; the state can
// change while it runs.
class FakeRadioServices {
public:
    struct Modem {
        int state;        // 8 and above: registered
        unsigned quality; // percent
    };

    FakeRadioServices(const std::string& address, std::vector<int> wifiStrengths, std::vector<Modem> modems)
        : _wifi(std::move(wifiStrengths)), _modems(std::move(modems)) {
        std::promise<bool> ready;
        auto started = ready.get_future();
        _thread = std::thread([this, address, &ready] { Run(address, ready); });
        _running = started.get();
    }
    ~FakeRadioServices() {
        if (_loop) g_main_loop_quit(_loop);
        _thread.join();
    }

    bool Running() const { return _running; }
    void SetModems(std::vector<Modem> modems) {
        std::lock_guard lock(_mutex);
        _modems = std::move(modems);
    }

private:
    static constexpr const char* Interfaces = R"(<node>
      <interface name="org.freedesktop.NetworkManager"><method name="GetDevices"><arg type="ao" direction="out"/></method></interface>
      <interface name="org.freedesktop.NetworkManager.Device"><property name="DeviceType" type="u" access="read"/></interface>
      <interface name="org.freedesktop.NetworkManager.Device.Wireless"><property name="ActiveAccessPoint" type="o" access="read"/></interface>
      <interface name="org.freedesktop.NetworkManager.AccessPoint"><property name="Strength" type="y" access="read"/></interface>
      <interface name="org.freedesktop.DBus.ObjectManager"><method name="GetManagedObjects"><arg type="a{oa{sa{sv}}}" direction="out"/></method></interface>
    </node>)";

    void Run(const std::string& address, std::promise<bool>& ready) {
        GMainContext* context = g_main_context_new();
        g_main_context_push_thread_default(context);
        _loop = g_main_loop_new(context, FALSE);
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        GDBusConnection* connection =
            g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Interfaces, nullptr);
        static const GDBusInterfaceVTable vtable{OnCall, OnProperty, nullptr, {}};
        bool owned = connection != nullptr;
        if (connection) {
            g_dbus_connection_register_object(connection, "/org/freedesktop/NetworkManager", node->interfaces[0],
                                              &vtable, this, nullptr, nullptr);
            for (std::size_t i = 0; i < _wifi.size(); ++i) {
                const std::string device = "/org/freedesktop/NetworkManager/Devices/" + std::to_string(i);
                const std::string point = "/org/freedesktop/NetworkManager/AccessPoint/" + std::to_string(i);
                g_dbus_connection_register_object(connection, device.c_str(), node->interfaces[1], &vtable, this,
                                                  nullptr, nullptr);
                g_dbus_connection_register_object(connection, device.c_str(), node->interfaces[2], &vtable, this,
                                                  nullptr, nullptr);
                g_dbus_connection_register_object(connection, point.c_str(), node->interfaces[3], &vtable, this,
                                                  nullptr, nullptr);
            }
            g_dbus_connection_register_object(connection, "/org/freedesktop/ModemManager1", node->interfaces[4],
                                              &vtable, this, nullptr, nullptr);
            for (const char* name : {"org.freedesktop.NetworkManager", "org.freedesktop.ModemManager1"}) {
                GVariant* reply =
                    g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", name, 4u),
                                                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
                guint32 result = 0;
                if (reply) g_variant_get(reply, "(u)", &result), g_variant_unref(reply);
                owned = owned && result == 1;
            }
        }
        ready.set_value(owned);
        g_main_loop_run(_loop);
        if (connection) g_object_unref(connection);
        g_dbus_node_info_unref(node);
        g_main_loop_unref(_loop);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    static std::size_t Index(const gchar* path) {
        return std::stoul(std::string(path).substr(std::string(path).rfind('/') + 1));
    }

    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant*,
                       GDBusMethodInvocation* invocation, gpointer data) {
        auto& self = *static_cast<FakeRadioServices*>(data);
        if (std::string(method) == "GetDevices") {
            GVariantBuilder paths;
            g_variant_builder_init(&paths, G_VARIANT_TYPE("ao"));
            for (std::size_t i = 0; i < self._wifi.size(); ++i)
                g_variant_builder_add(&paths, "o",
                                      ("/org/freedesktop/NetworkManager/Devices/" + std::to_string(i)).c_str());
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ao)", &paths));
            return;
        }
        std::lock_guard lock(self._mutex);
        GVariantBuilder objects;
        g_variant_builder_init(&objects, G_VARIANT_TYPE("a{oa{sa{sv}}}"));
        for (std::size_t i = 0; i < self._modems.size(); ++i) {
            GVariantBuilder properties;
            g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
            g_variant_builder_add(&properties, "{sv}", "State", g_variant_new_int32(self._modems[i].state));
            g_variant_builder_add(&properties, "{sv}", "SignalQuality",
                                  g_variant_new("(ub)", self._modems[i].quality, TRUE));
            GVariantBuilder interfaces;
            g_variant_builder_init(&interfaces, G_VARIANT_TYPE("a{sa{sv}}"));
            g_variant_builder_add(&interfaces, "{sa{sv}}", "org.freedesktop.ModemManager1.Modem", &properties);
            g_variant_builder_add(&objects, "{oa{sa{sv}}}",
                                  ("/org/freedesktop/ModemManager1/Modem/" + std::to_string(i)).c_str(), &interfaces);
        }
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(a{oa{sa{sv}}})", &objects));
    }

    static GVariant* OnProperty(GDBusConnection*, const gchar*, const gchar* path, const gchar*, const gchar* property,
                                GError**, gpointer data) {
        auto& self = *static_cast<FakeRadioServices*>(data);
        const std::string name = property;
        const std::size_t index = Index(path);
        if (name == "DeviceType") return g_variant_new_uint32(2);
        if (name == "ActiveAccessPoint")
            return g_variant_new_object_path(
                self._wifi[index] < 0
                    ? "/"
                    : ("/org/freedesktop/NetworkManager/AccessPoint/" + std::to_string(index)).c_str());
        return g_variant_new_byte(static_cast<guchar>(self._wifi[index] < 0 ? 0 : self._wifi[index]));
    }

    const std::vector<int> _wifi; // strength per adapter in percent; below 0: not connected
    std::mutex _mutex;            // guards _modems
    std::vector<Modem> _modems;
    GMainLoop* _loop = nullptr;
    bool _running = false;
    std::thread _thread;
};
