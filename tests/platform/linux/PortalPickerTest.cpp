/*
 * Tests LinuxPicker against a desktop portal that the test plays itself on a private bus.
 * FakePortal serves calls on its own thread and GLib context, while the picker works on the main
 * thread that PumpUntil drives. A pick arrives as OpenFile, gets a request handle back, and is
 * answered by a Response signal on that handle. What the portal was asked is kept under a lock for
 * the test to read. The portal must own its bus name before a pick starts, which the tests check
 * through Owned.
 */
#include "platform/linux/LinuxPicker.h"

#include "EnvironmentScope.h"
#include "MainThreadWait.h"
#include "PrivateBus.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <gio/gio.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>

using namespace Platform;

namespace {

using Choice = std::optional<std::string>;

Task<Choice> Await(Future<Choice> choice) { co_return co_await choice; }

constexpr const char* PortalInterfaces = R"(<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/><arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/><arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.portal.Request"><method name="Close"/></interface>
</node>)";

// A stand-in for the desktop portal's file chooser on its own thread: it keeps what it was asked, and answers
// as the test says, or leaves the request open until it is closed.
class FakePortal {
public:
    // Choose sends response 0 with one URI, and Leave sends response 1 with no results. StayOpen
    // sends no response, but exports a request object that can be closed.
    enum class Answer { Choose, Leave, StayOpen };

    FakePortal(std::string address, Answer answer, std::string chosenPath)
        : _answer(answer), _chosenPath(std::move(chosenPath)) {
        std::promise<bool> ready;
        auto owned = ready.get_future();
        _thread = std::thread([this, address = std::move(address), &ready] { Run(address, ready); });
        // Waits until the thread has tried to take the bus name, so that a pick made after
        // construction does not race with the portal's start. The promise is a local passed by
        // reference, which this wait also keeps alive until its value is set.
        _owned = owned.get();
    }
    ~FakePortal() {
        g_main_loop_quit(_loop);
        _thread.join();
    }

    bool Owned() const { return _owned; }
    bool Asked() const {
        std::lock_guard guard(_lock);
        // Options are stored under the same lock as the title, so once this is true the title is
        // there too.
        return _options != nullptr;
    }
    bool Closed() const {
        std::lock_guard guard(_lock);
        return _closed;
    }
    std::string Title() const {
        std::lock_guard guard(_lock);
        return _title;
    }
    // The options of the call; the variant is immutable, so it may be read on any thread.
    GVariant* Options() const {
        // The pointer is borrowed and null before the first OpenFile. The portal's thread drops
        // the reference when it ends, so use it only while the portal lives.
        std::lock_guard guard(_lock);
        return _options;
    }

private:
    void Run(const std::string& address, std::promise<bool>& ready) {
        GMainContext* context = g_main_context_new();
        // GDBus delivers calls in the context that was the thread's default when the object was
        // registered. Without this push they would go to the main context instead of this loop.
        g_main_context_push_thread_default(context);
        _loop = g_main_loop_new(context, FALSE);
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        // A connection of its own, apart from the one the picker uses. The message bus flag makes
        // GDBus introduce itself to the bus, which is needed before other calls.
        _connection = g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, nullptr);
        _interfaces = g_dbus_node_info_new_for_xml(PortalInterfaces, nullptr);
        static const GDBusInterfaceVTable calls{OnCall, nullptr, nullptr, {}};
        // Stays false when connecting or the name request fails. The loop runs even then, so the
        // thread has one way to end.
        bool owned = false;
        if (_connection) {
            // The object is registered before the name is requested, so whoever finds the name
            // also finds the object behind it.
            g_dbus_connection_register_object(_connection, "/org/freedesktop/portal/desktop",
                                              _interfaces->interfaces[0], &calls, this, nullptr, nullptr);
            GVariant* reply = g_dbus_connection_call_sync(
                _connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
            guint32 result = 0;
            if (reply) g_variant_get(reply, "(u)", &result);
            if (reply) g_variant_unref(reply);
            owned = result == 1; // the primary owner
        }
        ready.set_value(owned);
        g_main_loop_run(_loop);
        // OnCall is dispatched by the loop that has just ended, so nothing changes the options any
        // more and no lock is taken here.
        if (_connection) g_object_unref(_connection);
        if (_options) g_variant_unref(_options);
        g_dbus_node_info_unref(_interfaces);
        g_main_loop_unref(_loop);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    // Serves both interfaces on the portal's thread: Close on an open request, and OpenFile on the
    // portal object.
    static void OnCall(GDBusConnection* connection, const gchar* sender, const gchar*, const gchar*,
                       const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto& portal = *static_cast<FakePortal*>(data);
        if (std::string(method) == "Close") {
            std::lock_guard guard(portal._lock);
            portal._closed = true;
            g_dbus_method_invocation_return_value(invocation, nullptr);
            return;
        }
        const gchar* title = nullptr;
        GVariant* options = nullptr;
        // The title is borrowed from the parameters, but "@a{sv}" hands over a reference to the
        // options. It is kept in _options and released at the end of Run, so it must not be
        // dropped here.
        g_variant_get(parameters, "(&s&s@a{sv})", nullptr, &title, &options);
        // The lookup leaves this value alone when the caller sent no token.
        const gchar* token = "none";
        g_variant_lookup(options, "handle_token", "&s", &token);
        // The handle comes from the caller's unique name without its colon, and the token: ":1.42"
        // with "t7" ends in "request/1_42/t7". A caller can work this out beforehand and listen
        // before the call returns.
        std::string caller = sender + 1;
        std::replace(caller.begin(), caller.end(), '.', '_');
        const std::string handle = "/org/freedesktop/portal/desktop/request/" + caller + "/" + token;
        {
            std::lock_guard guard(portal._lock);
            portal._title = title;
            portal._options = options;
        }
        // The request object is exported before the handle is returned, so a Close sent at once
        // finds its target.
        if (portal._answer == Answer::StayOpen) {
            static const GDBusInterfaceVTable requestCalls{OnCall, nullptr, nullptr, {}};
            g_dbus_connection_register_object(connection, handle.c_str(), portal._interfaces->interfaces[1],
                                              &requestCalls, &portal, nullptr, nullptr);
        }
        // The reply goes out before the signal on the same connection, so the caller gets the
        // handle first.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", handle.c_str()));
        if (portal._answer == Answer::StayOpen) return;
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
        guint32 response = 1;
        if (portal._answer == Answer::Choose) {
            response = 0;
            // The URI escapes the blanks, "#", "%" and non-ASCII letters of the path, so the
            // picker has to decode it to give the same path back.
            gchar* uri = g_filename_to_uri(portal._chosenPath.c_str(), nullptr, nullptr);
            const gchar* uris[] = {uri, nullptr};
            g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
            // The variant holds its own copy of the string.
            g_free(uri);
        }
        // Sent to the caller alone. Building the tuple uses up the results builder, so it needs no
        // clearing.
        g_dbus_connection_emit_signal(connection, sender, handle.c_str(), "org.freedesktop.portal.Request", "Response",
                                      g_variant_new("(ua{sv})", response, &results), nullptr);
    }

    const Answer _answer;
    const std::string _chosenPath;
    GMainLoop* _loop = nullptr;
    GDBusConnection* _connection = nullptr;
    GDBusNodeInfo* _interfaces = nullptr;
    mutable std::mutex _lock; // guards _title, _options and _closed
    std::string _title;
    GVariant* _options = nullptr;
    bool _closed = false;
    // Written and read on the test's thread only, hence outside the lock.
    bool _owned = false;
    std::thread _thread;
};

class PortalPicker : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!_bus.Address().size()) GTEST_SKIP() << "no dbus-daemon to run a private bus with";
        TemporaryFolder::WriteFile(_folder / "config" / "user-dirs.dirs",
                                   "XDG_PICTURES_DIR=\"" + (_folder / "Bilder").string() + "\"\n");
        g_reload_user_special_dirs_cache();
        _address.emplace("DBUS_SESSION_BUS_ADDRESS", _bus.Address());
    }

    TemporaryFolder _folder;
    const std::string _chosen = (_folder / "Фото 東京 #1 100% ø.jpg").string();
    PrivateBus _bus{_folder.Path()};
    // A zenity that cannot run, so that a fallback shows as a failure.
    EnvironmentScope _path{"PATH", (_folder / "empty").string()};
    EnvironmentScope _config{"XDG_CONFIG_HOME", (_folder / "config").string()};
    std::optional<EnvironmentScope> _address;
};

TEST_F(PortalPicker, ThePortalsResponseGivesThePath) {
    FakePortal portal(_bus.Address(), FakePortal::Answer::Choose, _chosen);
    ASSERT_TRUE(portal.Owned());
    LinuxPicker picker;
    auto pick = Await(picker.PickMedia(MediaKinds::Image | MediaKinds::Video, ""));
    ASSERT_TRUE(PumpUntil([&] { return pick.Done(); }));
    EXPECT_EQ(pick.Result(), _chosen);

    EXPECT_EQ(portal.Title(), "Choose a photo or video");
    GVariant* options = portal.Options();
    const gchar* folder = nullptr;
    // The folder travels as a null-ended byte string, since a path need not be valid UTF-8. "^&ay"
    // borrows it from the options.
    ASSERT_TRUE(g_variant_lookup(options, "current_folder", "^&ay", &folder));
    EXPECT_EQ(std::string(folder), (_folder / "Bilder").string());
    const gchar* name = nullptr;
    GVariantIter* rules = nullptr;
    // The name is borrowed, but the iterator is ours and is freed below.
    ASSERT_TRUE(g_variant_lookup(options, "current_filter", "(&sa(us))", &name, &rules));
    EXPECT_STREQ(name, "Photos and videos");
    std::vector<std::pair<guint32, std::string>> found;
    guint32 kind = 0;
    const gchar* rule = nullptr;
    while (g_variant_iter_next(rules, "(u&s)", &kind, &rule)) found.emplace_back(kind, rule);
    g_variant_iter_free(rules);
    // Kind 0 is a file name pattern and kind 1 a media type. Patterns are looked for in both lower
    // and upper case.
    for (const auto& expected : {std::pair<guint32, std::string>{0, "*.jpg"}, {0, "*.HEIC"}, {0, "*.mov"}})
        EXPECT_NE(std::ranges::find(found, expected), found.end()) << expected.second;
    // No media type, which would let through a video the app then refuses.
    EXPECT_TRUE(std::ranges::none_of(found, [](const auto& rule) { return rule.first == 1; }));
}

TEST_F(PortalPicker, LeavingThePortalAnswersNothing) {
    FakePortal portal(_bus.Address(), FakePortal::Answer::Leave, _chosen);
    ASSERT_TRUE(portal.Owned());
    LinuxPicker picker;
    auto pick = Await(picker.PickFile({"image/*", "video/*"}));
    ASSERT_TRUE(PumpUntil([&] { return pick.Done(); }));
    // Zenity cannot run here, so an empty answer must come from the portal's response.
    EXPECT_EQ(pick.Result(), std::nullopt);
}

TEST_F(PortalPicker, DroppingThePickClosesThePortalsRequest) {
    FakePortal portal(_bus.Address(), FakePortal::Answer::StayOpen, _chosen);
    ASSERT_TRUE(portal.Owned());
    LinuxPicker picker;
    std::optional<Task<Choice>> pick = Await(picker.PickMedia(MediaKinds::Image, ""));
    // The call must have reached the portal first, as an earlier drop could leave no request to
    // close.
    ASSERT_TRUE(PumpUntil([&] { return portal.Asked(); }));
    pick.reset();
    EXPECT_TRUE(PumpUntil([&] { return portal.Closed(); }));
}

} // namespace
