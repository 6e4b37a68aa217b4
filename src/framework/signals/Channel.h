#pragma once

#include "framework/signals/IChannel.h"
#include "framework/signals/Receiver.h"
#include "framework/signals/SlotSet.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Wendle::Signals {

// The receivers of one signal type, called in slot order (see SlotSet).
//
// A dispatch walks a snapshot of the receivers, rebuilt only after the set changed, and holds no lock while a
// handler runs: handlers may subscribe, unsubscribe and emit. A change made during a dispatch shows from the next
// dispatch of the type on; a nested dispatch of the same type takes a fresh snapshot. A handler's exception ends
// the dispatch and reaches the emitter. Thread-safe.
template <class TSignal> class Channel final : public IChannel {
public:
    using Receivers = std::vector<Receiver<TSignal>>;

    void Add(const Receiver<TSignal>& receiver) {
        std::lock_guard lock(_lock);
        if (_receivers.Add(receiver)) _dirty = true;
    }

    void Remove(const Receiver<TSignal>& receiver) {
        std::lock_guard lock(_lock);
        if (_receivers.Remove(receiver)) _dirty = true;
    }

    void Dispatch(const TSignal& signal) {
        for (const auto& receiver : *Snapshot()) {
            // A receiver that went away without unsubscribing keeps its slot, so the order of the others stays
            // as it would be, but it is never called.
            if (!receiver.callback.Alive()) continue;
            receiver.Handle(signal);
            if (receiver.once) Remove(receiver);
        }
    }

private:
    std::shared_ptr<const Receivers> Snapshot() {
        std::lock_guard lock(_lock);
        if (_dirty) {
            _cachedReceivers = std::make_shared<const Receivers>(_receivers.InSlotOrder());
            _dirty = false;
        }
        return _cachedReceivers;
    }

    std::mutex _lock; // guards _receivers, _cachedReceivers and _dirty
    SlotSet<Receiver<TSignal>, typename Receiver<TSignal>::Hash> _receivers;
    std::shared_ptr<const Receivers> _cachedReceivers = std::make_shared<const Receivers>();
    bool _dirty = false;
};

} // namespace Wendle::Signals
