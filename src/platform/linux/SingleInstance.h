#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class GLibWorker;

// What starting the program found on the session bus.
enum class InstanceRole {
    First,      // this process holds the app's name; later starts hand their links to it
    HandedOver, // an instance was running and took this start's link; this process has nothing left to do
    Alone,      // no session bus answered; this process runs on its own, and so will later starts
};

// One running instance of the app a session: the first start holds the app's id as a name on the session bus,
// and a later start hands its launch link to that instance, which raises its window, and then ends. The name is
// held through GIO's application object, on a GLib worker thread of this object's own; what later starts hand
// over reaches the main thread through the MainThreadQueue, so the frame loop never waits for the bus.
//
// Main thread only.
class SingleInstance {
public:
    using Receiver = std::function<void(const std::string& link)>;

    static constexpr std::string_view ApplicationId = "org.talvovesk.TalvoVesk";
    // Longest wait for the session bus to answer at start. A bus that does not answer within it counts as none.
    static constexpr int ClaimTimeoutMilliseconds = 5000;
    // A longer link handed over by another start is dropped; the window is still raised.
    static constexpr std::size_t MaximumLinkBytes = 64 * 1024;

    // Takes the app's name, or hands `launchLink` (empty: none, which only raises the window) to the instance
    // that holds it. Waits for the bus's answer, bounded by ClaimTimeoutMilliseconds, since whether this process
    // opens a window at all depends on it; so it is made before the window, while no frame runs yet.
    SingleInstance(std::string_view applicationId, std::string launchLink);
    // Gives up the name, so that the next start is the first again.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    InstanceRole Role() const { return _role; }

    // Called on the main thread, at the start of a frame, once for each later start, with the link it handed
    // over; empty when it had none. Starts that come before a receiver is set, or after it is cleared, only leave
    // a log line; the program sets one before its first frame.
    void SetReceiver(Receiver receiver) { *_receiver = std::move(receiver); }

private:
    struct Registration;

    InstanceRole Claim(std::string_view applicationId, std::string launchLink);

    std::shared_ptr<Receiver> _receiver;         // main thread; the worker hands on only weak references
    std::shared_ptr<Registration> _registration; // worker thread only, but for cancelling the claim
    std::unique_ptr<GLibWorker> _worker;         // declared last: it stops before the fields above go
    InstanceRole _role = InstanceRole::Alone;
};

} // namespace Platform
