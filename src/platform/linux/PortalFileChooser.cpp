/*
 * Runs one file pick over D-Bus as a chain of callbacks on the worker's GLib loop: connect,
 * subscribe to the response, call the portal, then wait for its signal. A pick is owned by the
 * callbacks that still expect something, so it lives as long as one of them is pending. Success,
 * failure and cancellation all end in Finish, which lets the first outcome through, undoes the
 * subscription and the cancel watch, and hands the result to the caller. The helpers before the
 * class build the call's arguments and sort its errors.
 */
#include "platform/linux/PortalFileChooser.h"
#include "platform/base/CHandle.h"

#include "platform/base/Log.h"
#include "platform/linux/GLibWorker.h"

#include <gio/gio.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

namespace Platform {
namespace {

constexpr const char* PortalName = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* ChooserInterface = "org.freedesktop.portal.FileChooser";
constexpr const char* RequestInterface = "org.freedesktop.portal.Request";

// The portal's response codes.
constexpr guint32 ResponseSuccess = 0;
constexpr guint32 ResponseCancelled = 1;

using VariantPointer = CHandle<GVariant, g_variant_unref>;
using TextPointer = CHandle<gchar, g_free>;
// The array of a "^a&s" lookup; its texts belong to the variant.
using TextArrayPointer = CHandle<const gchar*, g_free>;

// Errors that mean there is no usable portal on this bus, rather than a portal that failed.
bool MeansNoPortal(const GError* error) {
    // The same code number means different things in different domains, so the domain is settled
    // before the code is read. The caller passes a real error, never null.
    if (error->domain == G_IO_ERROR)
        return error->code == G_IO_ERROR_TIMED_OUT || error->code == G_IO_ERROR_CLOSED ||
               error->code == G_IO_ERROR_NOT_FOUND || error->code == G_IO_ERROR_CONNECTION_REFUSED;
    if (error->domain != G_DBUS_ERROR) return false;
    switch (error->code) {
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_NO_REPLY:
    case G_DBUS_ERROR_TIMEOUT:
    case G_DBUS_ERROR_TIMED_OUT:
    case G_DBUS_ERROR_UNKNOWN_METHOD:
    case G_DBUS_ERROR_UNKNOWN_INTERFACE:
    case G_DBUS_ERROR_UNKNOWN_OBJECT:
    case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
    case G_DBUS_ERROR_SPAWN_FORK_FAILED:
    case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
    case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
    case G_DBUS_ERROR_SPAWN_FAILED:
    case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
    case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
    case G_DBUS_ERROR_SPAWN_NO_MEMORY:
    case G_DBUS_ERROR_SPAWN_FILE_INVALID: return true;
    default: return false;
    }
}

// The filters as the portal takes them: a(sa(us)), where 0 marks a file-name pattern and 1 a media type.
GVariant* FilterVariant(const PickFilter& filter) {
    GVariantBuilder rules;
    g_variant_builder_init(&rules, G_VARIANT_TYPE("a(us)"));
    for (const auto& pattern : filter.patterns) g_variant_builder_add(&rules, "(us)", 0u, pattern.c_str());
    for (const auto& type : filter.mediaTypes) g_variant_builder_add(&rules, "(us)", 1u, type.c_str());
    return g_variant_new("(sa(us))", filter.name.c_str(), &rules);
}

GVariant* OptionsVariant(const PickRequest& request, const std::string& token) {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    // The token must be the one RequestPath was given, or the response would come from another
    // path than the one subscribed to.
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "multiple", g_variant_new_boolean(FALSE));
    if (!request.filters.empty()) {
        GVariantBuilder filters;
        g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
        for (const auto& filter : request.filters) g_variant_builder_add_value(&filters, FilterVariant(filter));
        g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
        // The filter is built a second time because the first variant already went into the list.
        // The portal expects the current filter to equal one of those listed, which holds as both
        // come from the same PickFilter.
        g_variant_builder_add(&options, "{sv}", "current_filter", FilterVariant(request.filters.front()));
    }
    // Newer portals open here; older ones ignore the option.
    if (!request.startFolder.empty())
        g_variant_builder_add(&options, "{sv}", "current_folder",
                              g_variant_new_bytestring(request.startFolder.c_str()));
    return g_variant_builder_end(&options);
}

// The request object the portal makes for a call with this token, by the portal's naming rule: the caller's
// unique bus name without its colon and with dots as underscores.
std::string RequestPath(GDBusConnection* connection, const std::string& token) {
    // For the unique name ":1.42" and the token "talvovesk3" this gives
    // "/org/freedesktop/portal/desktop/request/1_42/talvovesk3". The connection must have been
    // accepted by the bus, since it has no unique name before that.
    std::string sender = g_dbus_connection_get_unique_name(connection);
    if (sender.starts_with(':')) sender.erase(0, 1);
    std::replace(sender.begin(), sender.end(), '.', '_');
    return fmt::format("/org/freedesktop/portal/desktop/request/{}/{}", sender, token);
}

std::string NextToken() {
    // Counts up across all picks of the process, so no two share a token; the first is
    // "talvovesk1".
    static std::atomic<int> counter = 0;
    return fmt::format("talvovesk{}", ++counter);
}

// One pick through the portal, from the connection to the response. Worker thread only.
class PortalPick : public std::enable_shared_from_this<PortalPick> {
public:
    // Takes a reference of its own to the cancellable, so the caller may drop its one while the
    // pick runs. The worker is only referred to and must outlive the pick.
    PortalPick(GLibWorker& worker, PickRequest request, GCancellable* cancellable, IFileChooser::Done done)
        : _worker(worker), _request(std::move(request)), _cancellable(G_CANCELLABLE(g_object_ref(cancellable))),
          _done(std::move(done)) {}

    // Needs the pick to be held by a shared_ptr already, because the callbacks are given shares of
    // it. The early exits come before Track and before the watch is attached, so Finish finds
    // nothing of those to undo.
    void Start() {
        if (g_cancellable_is_cancelled(_cancellable.get())) return Finish({ChooserOutcome::Cancelled});
        GError* rawError = nullptr;
        const TextPointer address(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, _cancellable.get(), &rawError));
        const GErrorPointer error(rawError);
        if (!address)
            return Finish({ChooserOutcome::Unavailable, {}, fmt::format("no session bus: {}", error->message)});
        _worker.Track(_cancellable.get());
        _tracked = true;
        // A source on the worker's loop brings the cancellation to the worker thread, whichever
        // thread asked for it, so the pick's fields need no lock. The source holds a share of the
        // pick until it is destroyed.
        _cancelWatch.reset(g_cancellable_source_new(_cancellable.get()));
        g_source_set_callback(_cancelWatch.get(), G_SOURCE_FUNC(OnCancelled), ShareWithCallback(shared_from_this()),
                              ReleaseCallbackData<PortalPick>);
        g_source_attach(_cancelWatch.get(), _worker.Context());
        // The message bus flag makes GIO introduce the connection to the bus, which is what earns
        // it the unique name that RequestPath reads.
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        g_dbus_connection_new_for_address(address.get(), flags, nullptr, _cancellable.get(), OnConnected,
                                          ShareWithCallback(shared_from_this()));
    }

private:
    // The data is only looked at here, since the source releases it through its own destroy
    // function. CloseRequest has to come before Finish: it sets the flag that stops Finish from
    // closing the connection under the Close call.
    static gboolean OnCancelled(GCancellable*, gpointer data) {
        auto& pick = PeekCallbackData<PortalPick>(data);
        pick.CloseRequest();
        pick.Finish({ChooserOutcome::Cancelled});
        return G_SOURCE_REMOVE;
    }

    static void OnConnected(GObject*, GAsyncResult* result, gpointer data) {
        const auto pick = TakeFromCallback<PortalPick>(data);
        GError* rawError = nullptr;
        pick->_connection.reset(g_dbus_connection_new_for_address_finish(result, &rawError));
        const GErrorPointer error(rawError);
        // A cancellation may have finished the pick while the connection was being made; the
        // caller has its answer then, and no chooser may be opened any more.
        if (pick->_finished) return;
        if (!pick->_connection)
            return pick->Finish({ChooserOutcome::Unavailable, {}, fmt::format("no session bus: {}", error->message)});
        pick->Call();
    }

    // Subscribing comes first on the same connection, so the bus knows of the interest in the
    // signal before the portal sees the call. The empty first argument means the chooser has no
    // parent window. The default timeout of -1 covers only the reply with the request's path, not
    // the time the user takes to choose.
    void Call() {
        const std::string token = NextToken();
        Subscribe(RequestPath(_connection.get(), token));
        GVariant* parameters = g_variant_new("(ss@a{sv})", "", _request.title.c_str(), OptionsVariant(_request, token));
        g_dbus_connection_call(_connection.get(), PortalName, PortalPath, ChooserInterface, "OpenFile", parameters,
                               G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, -1, _cancellable.get(), OnCalled,
                               ShareWithCallback(shared_from_this()));
    }

    // Replaces an earlier subscription, so one at most is in force. The path is kept for
    // CloseRequest too. The subscription holds a share of the pick, which in turn holds the
    // connection; this ring lasts until Unsubscribe breaks it.
    void Subscribe(const std::string& path) {
        Unsubscribe();
        _requestPath = path;
        _subscription =
            g_dbus_connection_signal_subscribe(_connection.get(), PortalName, RequestInterface, "Response",
                                               path.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, OnResponse,
                                               ShareWithCallback(shared_from_this()), ReleaseCallbackData<PortalPick>);
    }

    // Zero stands for no subscription, which makes a second call harmless.
    void Unsubscribe() {
        if (_subscription != 0) g_dbus_connection_signal_unsubscribe(_connection.get(), _subscription);
        _subscription = 0;
    }

    static void OnCalled(GObject*, GAsyncResult* result, gpointer data) {
        const auto pick = TakeFromCallback<PortalPick>(data);
        GError* rawError = nullptr;
        const VariantPointer reply(g_dbus_connection_call_finish(pick->_connection.get(), result, &rawError));
        const GErrorPointer error(rawError);
        // Cancelling also ends this call with an error, which must not be reported on top of the
        // Cancelled outcome already given.
        if (pick->_finished) return;
        if (!reply) {
            // An unknown service gives Unavailable, so the caller can tell a desktop without a
            // portal from one whose portal refused, such as with access denied, which gives
            // Failed.
            const bool noPortal = MeansNoPortal(error.get());
            return pick->Finish({noPortal ? ChooserOutcome::Unavailable : ChooserOutcome::Failed,
                                 {},
                                 fmt::format("the portal's file chooser did not open: {}", error->message)});
        }
        const gchar* handle = nullptr;
        // The path is borrowed from the reply and valid only as long as that is; Subscribe copies
        // it into a string.
        g_variant_get(reply.get(), "(&o)", &handle);
        // Portals older than the naming rule choose a path of their own; the response can then only be caught
        // if it comes after this answer, which it does, as a person takes longer than a reply.
        if (handle && pick->_requestPath != handle) pick->Subscribe(handle);
    }

    static void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer data) {
        auto& pick = PeekCallbackData<PortalPick>(data);
        // The type is checked first because g_variant_get needs a value that fits its format. A
        // signal of another shape is ignored and the pick goes on waiting.
        if (pick._finished || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})"))) return;
        // Finishing unsubscribes, which drops the data that holds this pick.
        const auto keep = pick.shared_from_this();
        guint32 response = 0;
        GVariant* rawResults = nullptr;
        // The "@" format hands over a new reference to the results, which the pointer below gives
        // back.
        g_variant_get(parameters, "(u@a{sv})", &response, &rawResults);
        const VariantPointer results(rawResults);
        if (response == ResponseCancelled) return pick.Finish({ChooserOutcome::Cancelled});
        if (response != ResponseSuccess)
            return pick.Finish({ChooserOutcome::Failed, {}, fmt::format("the portal ended the pick ({})", response)});
        pick.Finish(ChosenFile(results.get()));
    }

    static ChooserResult ChosenFile(GVariant* results) {
        const gchar** uris = nullptr;
        if (!g_variant_lookup(results, "uris", "^a&s", &uris)) return {ChooserOutcome::Cancelled};
        const TextArrayPointer owned(uris);
        if (!uris[0]) return {ChooserOutcome::Cancelled};
        GError* rawError = nullptr;
        const TextPointer path(g_filename_from_uri(uris[0], nullptr, &rawError));
        const GErrorPointer error(rawError);
        if (!path) return {ChooserOutcome::Failed, {}, fmt::format("the portal chose {}, not a local file", uris[0])};
        return {ChooserOutcome::Chosen, path.get()};
    }

    // Asks the portal to take its chooser down. The connection closes once the portal has answered, since
    // closing it at once would drop the request unsent.
    void CloseRequest() {
        // Without a connection or a path no request has been made yet, so Finish can close
        // whatever there is by itself.
        if (!_connection || _requestPath.empty()) return;
        _closingRequest = true;
        // No cancellable is passed, since the pick's own is already cancelled and would end this
        // call at once. The callback gets its own reference to the connection because the pick may
        // be gone before the answer comes.
        g_dbus_connection_call(_connection.get(), PortalName, _requestPath.c_str(), RequestInterface, "Close", nullptr,
                               nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, OnRequestClosed,
                               g_object_ref(_connection.get()));
    }

    static void OnRequestClosed(GObject*, GAsyncResult* result, gpointer data) {
        const GObjectPointer<GDBusConnection> connection(G_DBUS_CONNECTION(data));
        GError* rawError = nullptr;
        const VariantPointer reply(g_dbus_connection_call_finish(connection.get(), result, &rawError));
        const GErrorPointer error(rawError);
        // Closes the connection whether the portal agreed or returned an error, as Finish has left
        // that to this callback.
        g_dbus_connection_close(connection.get(), nullptr, nullptr, nullptr);
    }

    // Only the first call has an effect, so Done runs at most once. The extra share keeps the pick
    // alive while the watch and the subscription give up theirs. Done comes last, when the pick is
    // already untracked and unsubscribed, so nothing in here depends on what the caller does in
    // it.
    void Finish(ChooserResult result) {
        if (_finished) return;
        _finished = true;
        const auto keep = shared_from_this();
        if (_cancelWatch) g_source_destroy(_cancelWatch.get());
        _cancelWatch.reset();
        if (_connection) {
            Unsubscribe();
            if (!_closingRequest) g_dbus_connection_close(_connection.get(), nullptr, nullptr, nullptr);
        }
        // Start can finish before it has tracked the cancellable, and then there is nothing to
        // take back.
        if (_tracked) _worker.Untrack(_cancellable.get());
        if (auto done = std::move(_done)) done(std::move(result));
    }

    GLibWorker& _worker;
    PickRequest _request;
    GObjectPointer<GCancellable> _cancellable;
    IFileChooser::Done _done;
    GObjectPointer<GDBusConnection> _connection;
    GSourcePointer _cancelWatch;
    // Empty until the first Subscribe, then the path of the request that CloseRequest would take
    // down.
    std::string _requestPath;
    guint _subscription = 0;
    bool _tracked = false;
    // Set once a Close call is on its way; from then on OnRequestClosed closes the connection
    // instead of Finish.
    bool _closingRequest = false;
    bool _finished = false;
};

} // namespace

// The shared_ptr made here ends with this statement; from then on the callbacks registered by
// Start keep the pick alive. The request is copied into the pick, so the caller's need not outlast
// this call.
void PortalFileChooser::Open(GLibWorker& worker, const PickRequest& request, GCancellable* cancellable, Done done) {
    std::make_shared<PortalPick>(worker, request, cancellable, std::move(done))->Start();
}

} // namespace Platform
