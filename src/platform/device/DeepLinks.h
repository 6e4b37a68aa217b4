#pragma once

#include "platform/base/Event.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// The links that open the app: the one it was launched with, and those that reach it while it runs, such as a
// link opened in another program while the app is on screen. Links are passed on as the platform got them,
// neither decoded nor checked; what they mean is the app's business.
//
// The program installs one at start-up, before the scene loads; until then, and in tests, Installed() is a set
// of links with no launch link that never delivers. Main thread only.
class DeepLinks {
public:
    using Receiver = std::function<void(const std::string& url)>;

    // Links that arrive while nobody listens are kept for the first receiver, up to this many; later ones are
    // dropped, so that a flood of starts cannot grow memory before the scene is up.
    static constexpr std::size_t MaximumHeldLinks = 16;

    explicit DeepLinks(std::string launchUrl = {});

    static DeepLinks& Installed();
    // Not owned: the links must outlive their use. Null goes back to the links that never come.
    static void Install(DeepLinks* links);

    // The link the app was launched with; empty when it was launched without one.
    const std::string& LaunchUrl() const { return _launchUrl; }

    // Adds a receiver of the links delivered from now on, one call a link, in their order. Links that came
    // while there was no receiver are handed to it at once, inside this call, so that a link which arrives
    // between the launch and the first frame is not lost. Returns an id for Unsubscribe.
    int Subscribe(Receiver receiver);
    // As above; the receiver is skipped, and dropped, once the owner no longer exists.
    int Subscribe(std::weak_ptr<const void> owner, Receiver receiver);
    void Unsubscribe(int id) { _delivered.Remove(id); }

    // The platform's side: a link that reached the running app.
    void Deliver(std::string url);

private:
    void HandOverHeld();

    std::string _launchUrl;
    Event<const std::string&> _delivered;
    std::vector<std::string> _held;
};

} // namespace Platform
