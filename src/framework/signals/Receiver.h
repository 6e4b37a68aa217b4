#pragma once

#include "framework/signals/Handler.h"

#include <cstddef>
#include <functional>

namespace Wendle::Signals {

// One subscription of a channel: its handler, and whether it is removed after its first call.
template <class TSignal> struct Receiver {
    Handler<TSignal> callback;
    bool once = false;

    void Handle(const TSignal& signal) const { callback(signal); }

    bool operator==(const Receiver& other) const { return once == other.once && callback == other.callback; }
    struct Hash {
        std::size_t operator()(const Receiver& receiver) const {
            return (receiver.callback.Hash() * 397) ^ std::hash<bool>()(receiver.once);
        }
    };
};

} // namespace Wendle::Signals
