#include "platform/linux/SingleInstance.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/linux/GLibWorker.h"
#include "platform/net/Uri.h"

#include <gio/gio.h>

#include <chrono>
#include <future>

namespace Platform {
namespace {

// The action a later start activates on the first one, with its link as the parameter.
constexpr const char* DeliverAction = "deliver-link";

// How a start's link reads in the log lines of both sides; a start without one only brings the window forward.
std::string Describe(const std::string& link) { return link.empty() ? "no link, only a raise" : Uri::ForLog(link); }

} // namespace

// The application object and what its callbacks need. Worker thread only, but for the cancellable, which the
// main thread cancels when the claim takes too long. The callbacks are given the registration itself: the
// application, its actions and its handlers go before it does.
struct SingleInstance::Registration {
    std::weak_ptr<Receiver> receiver;
    GObjectPointer<GCancellable> cancellable{g_cancellable_new()};
    GObjectPointer<GApplication> application;

    InstanceRole Register(const std::string& id, const std::string& link);
    InstanceRole HandOver(GDBusConnection* connection, const std::string& link);
    void HandToMainThread(std::string link) const;

    static void OnDeliver(GSimpleAction* action, GVariant* parameter, gpointer data);
    static void OnActivate(GApplication* application, gpointer data);
};

SingleInstance::SingleInstance(std::string_view applicationId, std::string launchLink)
    : _receiver(std::make_shared<Receiver>()), _registration(std::make_shared<Registration>()),
      _worker(std::make_unique<GLibWorker>()) {
    _registration->receiver = _receiver;
    _role = Claim(applicationId, std::move(launchLink));
}

SingleInstance::~SingleInstance() {
    // The application goes on the thread whose context its exported objects belong to.
    _worker->Invoke([registration = _registration] { registration->application.reset(); });
}

InstanceRole SingleInstance::Claim(std::string_view applicationId, std::string launchLink) {
    auto answer = std::make_shared<std::promise<InstanceRole>>();
    auto role = answer->get_future();
    _worker->Invoke([registration = _registration, id = std::string(applicationId), link = std::move(launchLink),
                     answer] { answer->set_value(registration->Register(id, link)); });
    if (role.wait_for(std::chrono::milliseconds(ClaimTimeoutMilliseconds)) != std::future_status::ready) {
        // Cancelled, the calls that wait for the bus return at once, and the claim ends without the name.
        Log::Info("[SingleInstance] The session bus did not answer in {} ms", ClaimTimeoutMilliseconds);
        g_cancellable_cancel(_registration->cancellable.get());
    }
    return role.get();
}

InstanceRole SingleInstance::Registration::Register(const std::string& id, const std::string& link) {
    application.reset(g_application_new(id.c_str(), G_APPLICATION_DEFAULT_FLAGS));
    GSimpleAction* deliver = g_simple_action_new(DeliverAction, G_VARIANT_TYPE_STRING);
    g_signal_connect(deliver, "activate", G_CALLBACK(OnDeliver), this);
    g_action_map_add_action(G_ACTION_MAP(application.get()), G_ACTION(deliver));
    g_object_unref(deliver);
    g_signal_connect(application.get(), "activate", G_CALLBACK(OnActivate), this);

    GError* rawError = nullptr;
    const bool registered = g_application_register(application.get(), cancellable.get(), &rawError);
    const GErrorPointer error(rawError);
    if (!registered) {
        Log::Info("[SingleInstance] No single instance: {}; running alone", error->message);
        application.reset();
        return InstanceRole::Alone;
    }
    // Without a session bus the application registers all the same, as one that knows of no other instance.
    GDBusConnection* connection = g_application_get_dbus_connection(application.get());
    if (!connection) {
        Log::Info("[SingleInstance] No session bus; running alone");
        application.reset();
        return InstanceRole::Alone;
    }
    // The bus going away ends the single instance of the session, not the app.
    g_dbus_connection_set_exit_on_close(connection, FALSE);
    if (g_application_get_is_remote(application.get())) return HandOver(connection, link);
    Log::Info("[SingleInstance] Holding {} on the session bus", id);
    return InstanceRole::First;
}

InstanceRole SingleInstance::Registration::HandOver(GDBusConnection* connection, const std::string& link) {
    // Both calls only queue their message, so the connection is flushed before this process may end.
    if (link.empty())
        g_application_activate(application.get());
    else
        g_action_group_activate_action(G_ACTION_GROUP(application.get()), DeliverAction,
                                       g_variant_new_string(link.c_str()));
    GError* rawError = nullptr;
    const bool sent = g_dbus_connection_flush_sync(connection, cancellable.get(), &rawError);
    const GErrorPointer error(rawError);
    application.reset();
    if (!sent) {
        Log::Warning("[SingleInstance] The running instance could not be reached: {}; running alone", error->message);
        return InstanceRole::Alone;
    }
    Log::Info("[SingleInstance] Handed {} to the running instance", Describe(link));
    return InstanceRole::HandedOver;
}

void SingleInstance::Registration::HandToMainThread(std::string link) const {
    MainThreadQueue::Instance().Post([receiver = receiver, link = std::move(link)] {
        const auto target = receiver.lock();
        if (!target || !*target) {
            Log::Info("[SingleInstance] A later start handed over {}, but nothing takes it", Describe(link));
            return;
        }
        Log::Info("[SingleInstance] A later start handed over {}", Describe(link));
        (*target)(link);
    });
}

void SingleInstance::Registration::OnDeliver(GSimpleAction*, GVariant* parameter, gpointer data) {
    const auto& registration = *static_cast<const Registration*>(data);
    gsize length = 0;
    const gchar* link = g_variant_get_string(parameter, &length);
    if (length > MaximumLinkBytes) {
        Log::Warning("[SingleInstance] A later start handed over a link of {} bytes, too long to take", length);
        return registration.HandToMainThread({});
    }
    registration.HandToMainThread(std::string(link, length));
}

void SingleInstance::Registration::OnActivate(GApplication*, gpointer data) {
    static_cast<const Registration*>(data)->HandToMainThread({});
}

} // namespace Platform
