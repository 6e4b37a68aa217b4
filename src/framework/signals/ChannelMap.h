#pragma once

#include "framework/di/ConcurrentMap.h"
#include "framework/signals/Channel.h"

#include <memory>
#include <typeindex>

namespace Wendle::Signals {

// The channel of each signal type, made on the first subscription and kept for good. Thread-safe.
class ChannelMap {
public:
    template <class TSignal> std::shared_ptr<Channel<TSignal>> GetChannel() const {
        return std::static_pointer_cast<Channel<TSignal>>(_channelMap.Find(typeid(TSignal)));
    }

    template <class TSignal> std::shared_ptr<Channel<TSignal>> GetOrCreateChannel() {
        return std::static_pointer_cast<Channel<TSignal>>(
            _channelMap.GetOrAdd(typeid(TSignal), [] { return std::make_shared<Channel<TSignal>>(); }));
    }

private:
    DI::ConcurrentMap<std::type_index, std::shared_ptr<IChannel>> _channelMap;
};

} // namespace Wendle::Signals
