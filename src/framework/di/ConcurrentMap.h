#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Wendle::DI {

// A map that any thread may read and change. Values are handed out as copies, so a caller never holds the lock
// while it uses one; values are therefore small handles (shared pointers, type keys).
template <class Key, class Value, class Hash = std::hash<Key>> class ConcurrentMap {
public:
    // Adds the value unless the key is present; true when it was added.
    bool TryAdd(const Key& key, Value value) {
        std::lock_guard lock(_lock);
        return _entries.try_emplace(key, std::move(value)).second;
    }

    // The value of the key, or an empty value.
    Value Find(const Key& key) const {
        std::lock_guard lock(_lock);
        const auto found = _entries.find(key);
        return found == _entries.end() ? Value{} : found->second;
    }

    // The value of the key; when absent, the one made by `make`. `make` runs without the lock, so it may use the
    // map itself; when two threads race, the first value stored wins and both get it.
    template <class Make> Value GetOrAdd(const Key& key, Make&& make) {
        {
            std::lock_guard lock(_lock);
            if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
        }
        Value made = make();
        std::lock_guard lock(_lock);
        return _entries.try_emplace(key, std::move(made)).first->second;
    }

    // Removes the key and returns its value, if it was present.
    std::optional<Value> Take(const Key& key) {
        std::lock_guard lock(_lock);
        const auto found = _entries.find(key);
        if (found == _entries.end()) return std::nullopt;
        std::optional<Value> value(std::move(found->second));
        _entries.erase(found);
        return value;
    }

    // Removes the key when `condition` holds for its value; true when it was removed.
    template <class Condition> bool RemoveIf(const Key& key, Condition&& condition) {
        std::lock_guard lock(_lock);
        const auto found = _entries.find(key);
        if (found == _entries.end() || !condition(found->second)) return false;
        _entries.erase(found);
        return true;
    }

    bool Empty() const {
        std::lock_guard lock(_lock);
        return _entries.empty();
    }

private:
    mutable std::mutex _lock; // guards _entries
    std::unordered_map<Key, Value, Hash> _entries;
};

} // namespace Wendle::DI
