#include "PrivateBus.h"
#include "TemporaryFolder.h"

#include "platform/linux/LinuxScreen.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;

namespace {

// The login manager's session object on a bus of the test's own, keeping the brightness calls it gets. It serves
// the bus on a thread of its own, so that it answers while the main thread waits for the screen to go.
class FakeLoginManager {
public:
    explicit FakeLoginManager(std::string address) : _address(std::move(address)) {
        _thread = std::thread([this] { Serve(); });
        std::unique_lock lock(_lock);
        _changed.wait(lock, [this] { return _ready; });
    }
    ~FakeLoginManager() {
        g_main_context_invoke(
            _context,
            [](gpointer loop) {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            _loop);
        _thread.join();
    }

    bool Serving() const { return _serving; }
    // Waits until the count of calls is reached; false when it is not within the limit.
    bool WaitForCalls(size_t count) {
        std::unique_lock lock(_lock);
        return _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _calls.size() >= count; });
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(_lock);
        return _calls;
    }

private:
    void Serve() {
        _context = g_main_context_new();
        g_main_context_push_thread_default(_context);
        _loop = g_main_loop_new(_context, FALSE);
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            _address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        if (connection) {
            GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(R"(<node>
                  <interface name="org.freedesktop.login1.Session">
                    <method name="SetBrightness">
                      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="u" direction="in"/>
                    </method>
                  </interface></node>)",
                                                               nullptr);
            static const GDBusInterfaceVTable table{Call, nullptr, nullptr, {}};
            g_dbus_connection_register_object(connection, "/org/freedesktop/login1/session/auto", node->interfaces[0],
                                              &table, this, nullptr, nullptr);
            g_dbus_node_info_unref(node);
            GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                          "org.freedesktop.DBus", "RequestName",
                                                          g_variant_new("(su)", "org.freedesktop.login1", 0u), nullptr,
                                                          G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            _serving = reply != nullptr;
            if (reply) g_variant_unref(reply);
        }
        {
            std::lock_guard lock(_lock);
            _ready = true;
        }
        _changed.notify_all();
        g_main_loop_run(_loop);
        if (connection) g_object_unref(connection);
        g_main_loop_unref(_loop);
        g_main_context_pop_thread_default(_context);
        g_main_context_unref(_context);
    }

    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer data) {
        auto& self = *static_cast<FakeLoginManager*>(data);
        const gchar *subsystem = nullptr, *name = nullptr;
        guint32 value = 0;
        g_variant_get(parameters, "(&s&su)", &subsystem, &name, &value);
        {
            std::lock_guard lock(self._lock);
            self._calls.push_back(std::string(subsystem) + " " + name + " " + std::to_string(value));
        }
        self._changed.notify_all();
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }

    std::string _address;
    GMainContext* _context = nullptr;
    GMainLoop* _loop = nullptr;
    std::atomic<bool> _serving = false;
    std::mutex _lock; // guards _calls and _ready
    std::condition_variable _changed;
    std::vector<std::string> _calls;
    bool _ready = false;
    std::thread _thread;
};

void WriteNumber(const std::filesystem::path& file, int value) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << value << "\n";
}

class LinuxScreenTest : public ::testing::Test {
protected:
    LinuxScreenTest() {
        WriteNumber(backlights / "panel" / "max_brightness", 1000);
        WriteNumber(backlights / "panel" / "brightness", 400);
    }
    // One window for the whole run: the GL driver it loads stays loaded, as in the app, rather than leaving its
    // allocations behind when it is unloaded between tests.
    static Window& TheWindow() {
        static Window* window =
            new Window(WindowParameters{.logicalSize = {64, 64}, .target = DisplayTarget::Offscreen});
        return *window;
    }

    TemporaryFolder folder;
    std::filesystem::path backlights = folder.Path() / "backlight";
    PrivateBus bus{folder.Path()};
};

TEST_F(LinuxScreenTest, TheBacklightIsSetThroughTheLoginManagerAndGivenBackWhenTheAppQuits) {
    ASSERT_FALSE(bus.Address().empty()) << "no private bus";
    FakeLoginManager logins(bus.Address());
    ASSERT_TRUE(logins.Serving());
    {
        LinuxScreen screen(TheWindow(), backlights, bus.Address());
        EXPECT_FLOAT_EQ(screen.Brightness(), 0.4f);
        screen.SetBrightness(0.75f);
        EXPECT_FLOAT_EQ(screen.Brightness(), 0.75f) << "at once, though the system follows later";
        screen.SetBrightness(0);
        ASSERT_TRUE(logins.WaitForCalls(2));
        EXPECT_EQ(logins.Calls(), (std::vector<std::string>{"backlight panel 750", "backlight panel 1"}))
            << "never fully dark";
        // The screen goes, as when the app quits, with the brightness still changed.
    }
    ASSERT_TRUE(logins.WaitForCalls(3));
    EXPECT_EQ(logins.Calls().back(), "backlight panel 400") << "the user's brightness is back";
}

TEST_F(LinuxScreenTest, WithoutABacklightTheBrightnessIsOnlyRemembered) {
    FakeLoginManager logins(bus.Address());
    {
        LinuxScreen screen(TheWindow(), folder.Path() / "none", bus.Address());
        EXPECT_FALSE(screen.BacklightDevice());
        screen.SetBrightness(0.75f);
        EXPECT_FLOAT_EQ(screen.Brightness(), 0.75f);
    }
    EXPECT_TRUE(logins.Calls().empty());
    // A broken device file is no backlight either.
    std::ofstream(backlights / "panel" / "max_brightness") << "lots\n";
    EXPECT_FALSE(LinuxScreen::FindBacklight(backlights));
}

} // namespace
