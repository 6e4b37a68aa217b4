#pragma once

#include "framework/di/ConcurrentMap.h"
#include "framework/signals/ChannelMap.h"
#include "framework/signals/Handler.h"

#include <memory>
#include <typeindex>

namespace Wendle::Signals {

// The typed signal bus. A signal is a value; its type selects the channel. Dispatch runs every handler of that
// type at once, on the emitter's thread, in slot order (see Channel). Subscribing the same handler twice is one
// subscription. Thread-safe, though the app uses it on the main thread only.
//
// Subscribe a member function as Handler<T>(object, &Class::Method), with object a std::shared_ptr (or a
// lifetime token and a pointer), so that Off can name it again and a receiver that went away is skipped.
class EventBus {
public:
    template <class T> void Dispatch(const T& signal) {
        if (const auto channel = _channelMap.GetChannel<T>()) channel->Dispatch(signal);
    }

    template <class T> void On(Handler<T> handler) { AddReceiver<T>(std::move(handler), false); }
    template <class T> void Off(Handler<T> handler) { RemoveReceiver<T>(std::move(handler), false); }

    // A handler that takes no signal. It is subscribed through one wrapper a signal type, made on its first On
    // and dropped by its Off; it is a receiver of its own, apart from any one-argument handler.
    template <class T> void On(Handler<> handler) {
        const auto wrappers = std::static_pointer_cast<WrapperMap<T>>(
            _paramlessWrappers.GetOrAdd(typeid(T), [] { return std::make_shared<WrapperMap<T>>(); }));
        On<T>(wrappers->GetOrAdd(handler, [&] { return Handler<T>([handler](const T&) { handler(); }); }));
    }

    template <class T> void Off(Handler<> handler) {
        const auto wrappers = std::static_pointer_cast<WrapperMap<T>>(_paramlessWrappers.Find(typeid(T)));
        if (!wrappers) return;
        const auto wrapper = wrappers->Take(handler);
        if (!wrapper) return;
        Off<T>(*wrapper);
        _paramlessWrappers.RemoveIf(typeid(T), [&](const auto&) { return wrappers->Empty(); });
    }

private:
    class IWrapperMap {
    public:
        virtual ~IWrapperMap() = default;
    };
    template <class T> class WrapperMap final : public IWrapperMap,
                                                public DI::ConcurrentMap<Handler<>, Handler<T>, Handler<>::Hasher> {};

    template <class T> void AddReceiver(Handler<T> handler, bool once) {
        _channelMap.GetOrCreateChannel<T>()->Add({std::move(handler), once});
    }
    template <class T> void RemoveReceiver(Handler<T> handler, bool once) {
        if (const auto channel = _channelMap.GetChannel<T>()) channel->Remove({std::move(handler), once});
    }

    ChannelMap _channelMap;
    DI::ConcurrentMap<std::type_index, std::shared_ptr<IWrapperMap>> _paramlessWrappers;
};

} // namespace Wendle::Signals
