#pragma once

#include "platform/base/Log.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// A multicast event of the main thread. Receivers run in the order they were added. An invocation survives
// any change made during it: a receiver added meanwhile first runs on the next invocation, and one removed
// meanwhile, or whose owner has gone, is not called any more.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Handler handler) { return AddEntry({}, false, std::move(handler)); }
    // The handler is skipped, and dropped, once the owner no longer exists.
    int Add(std::weak_ptr<const void> owner, Handler handler) {
        return AddEntry(std::move(owner), true, std::move(handler));
    }
    void Remove(int id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            _entries.erase(it);
            return;
        }
    }
    void Clear() {
        for (auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }
    bool Empty() const { return _entries.empty(); }

    // Calls each receiver; an exception from one is logged and the others still run.
    void Invoke(Args... args) {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (entry->owned && entry->owner.expired()) {
                Remove(entry->id);
                continue;
            }
            try {
                entry->handler(args...);
            } catch (...) {
                Log::CurrentException("[Event]");
            }
        }
    }

private:
    struct Entry {
        int id;
        std::weak_ptr<const void> owner;
        bool owned;
        Handler handler;
        bool removed = false;
    };

    int AddEntry(std::weak_ptr<const void> owner, bool owned, Handler handler) {
        const int id = _nextId++;
        _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(owner), owned, std::move(handler)}));
        return id;
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _nextId = 1;
};

} // namespace Platform
