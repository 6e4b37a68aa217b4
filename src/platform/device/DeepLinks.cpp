/*
 * Passes each link on to the subscribed receivers, or holds it while there are none. Both
 * Subscribe overloads add the receiver first and then hand over the held links, so that it is
 * there to get them.
 */
#include "platform/device/DeepLinks.h"

#include "platform/base/Log.h"

namespace Platform {
namespace {

DeepLinks& Fallback() {
    static DeepLinks links;
    return links;
}

DeepLinks* installed = nullptr;

} // namespace

DeepLinks::DeepLinks(std::string launchUrl) : _launchUrl(std::move(launchUrl)) {}

DeepLinks& DeepLinks::Installed() { return installed ? *installed : Fallback(); }

// Only the pointer changes: receivers subscribed to the previous links or to the fallback stay
// there and are not carried over.
void DeepLinks::Install(DeepLinks* links) { installed = links; }

int DeepLinks::Subscribe(Receiver receiver) {
    const int id = _delivered.Add(std::move(receiver));
    HandOverHeld();
    return id;
}

int DeepLinks::Subscribe(std::weak_ptr<const void> owner, Receiver receiver) {
    const int id = _delivered.Add(std::move(owner), std::move(receiver));
    HandOverHeld();
    return id;
}

void DeepLinks::Deliver(std::string url) {
    if (_delivered.Empty()) {
        // The oldest links win: with 16 held, the 17th is logged and dropped.
        if (_held.size() >= MaximumHeldLinks) {
            Log::Warning("[DeepLinks] No receiver yet and {} links waiting; dropped another", _held.size());
            return;
        }
        _held.push_back(std::move(url));
        return;
    }
    _delivered.Invoke(url);
}

void DeepLinks::HandOverHeld() {
    // Taken first, so that a receiver which subscribes another one meanwhile does not see them twice.
    auto held = std::move(_held);
    _held.clear();
    for (const auto& url : held) _delivered.Invoke(url);
}

} // namespace Platform
