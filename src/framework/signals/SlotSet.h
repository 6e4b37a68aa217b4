#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Wendle::Signals {

// A set whose elements sit in numbered slots and are listed in slot order. A new element takes the slot vacated
// most recently, otherwise the next slot at the end; when the set becomes empty every slot is forgotten, so the
// next element takes slot 0 again. Thus, without removals, the order is the order of addition, and an element
// that stays keeps its slot for good. Not thread-safe: its owner locks.
template <class Element, class Hash> class SlotSet {
public:
    // False, and nothing changes, when an equal element is present.
    bool Add(const Element& element) {
        if (_slotOf.contains(element)) return false;
        size_t slot = _slots.size();
        if (!_vacated.empty()) {
            slot = _vacated.back();
            _vacated.pop_back();
            _slots[slot] = element;
        } else {
            _slots.emplace_back(element);
        }
        _slotOf.emplace(element, slot);
        return true;
    }

    // False, and nothing changes, when no equal element is present.
    bool Remove(const Element& element) {
        const auto found = _slotOf.find(element);
        if (found == _slotOf.end()) return false;
        const size_t slot = found->second;
        _slotOf.erase(found);
        if (_slotOf.empty()) {
            _slots.clear();
            _vacated.clear();
            return true;
        }
        _slots[slot].reset();
        _vacated.push_back(slot);
        return true;
    }

    std::vector<Element> InSlotOrder() const {
        std::vector<Element> ordered;
        ordered.reserve(_slotOf.size());
        for (const auto& slot : _slots)
            if (slot) ordered.push_back(*slot);
        return ordered;
    }

    bool Empty() const { return _slotOf.empty(); }

private:
    std::vector<std::optional<Element>> _slots; // up to the high mark
    std::vector<size_t> _vacated;               // a stack: the last vacated is reused first
    std::unordered_map<Element, size_t, Hash> _slotOf;
};

} // namespace Wendle::Signals
